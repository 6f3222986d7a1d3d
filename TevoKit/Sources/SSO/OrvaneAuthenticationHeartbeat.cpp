// The heartbeat of the sign-in session.
#include "Core/Sources/Core/ExecutionContext.hpp"
#include "TevoKit/Sources/Networking/APIClient.hpp"
#include "TevoKit/Sources/SSO/Operations/TokenRefreshOperation.hpp"
#include "TevoKit/Sources/SSO/OrvaneAuthentication.hpp"

namespace TevoKit {

void OrvaneAuthentication::sendHeartbeat() {
    sendHeartbeat([](const Base::Result<SSOToken>&) {});
}

void OrvaneAuthentication::sendHeartbeat(HeartbeatCompletion complete) {
    auto current = state();
    switch (current.kind()) {
        case State::Kind::secondFactor:
        case State::Kind::verificationRequired:
            refuse("sendHeartbeat(complete:)", "Invalid heartbeat attempt. A sign in attempt is currently in progress");
            complete(Error::unauthenticated());
            return;
        case State::Kind::signedOut:
            refuse("sendHeartbeat(complete:)", "Invalid heartbeat attempt. Not signed in");
            complete(Error::unauthenticated());
            return;
        case State::Kind::refresh:
            refuse("sendHeartbeat(complete:)", "Invalid heartbeat attempt. A refresh attempt is currently in progress");
            complete(Error::unauthenticated());
            return;
        case State::Kind::signedIn:
            break;
    }
    apiClient_->perform(TokenRefreshOperation(current.token()->data.raw()), APIBehavioursStrategy::all(),
                        Core::ExecutionContext::main(),
                        [weak = weak_from_this(), epoch = epoch_,
                         complete = std::move(complete)](const Base::Result<SSOToken>& result) {
                            auto self = weak.lock();
                            if (!self) return;
                            // After a sign-out the answer changes nothing, but the caller still hears of it.
                            if (self->epoch_ == epoch) {
                                if (auto token = result.value()) {
                                    self->signInWith(*token);
                                } else if (shouldSignOut(*result.error())) {
                                    self->completeSignOut(*result.error());
                                }
                            }
                            complete(result);
                        });
}

}  // namespace TevoKit
