// The second-factor flow of the sign-in session.
#include <algorithm>

#include "Core/Sources/Core/ExecutionContext.hpp"
#include "TevoKit/Sources/Networking/APIClient.hpp"
#include "TevoKit/Sources/SSO/Operations/FactorsOperation.hpp"
#include "TevoKit/Sources/SSO/Operations/ResendFactorOperation.hpp"
#include "TevoKit/Sources/SSO/Operations/Token2FactorOperation.hpp"
#include "TevoKit/Sources/SSO/OrvaneAuthentication.hpp"

namespace TevoKit {

// What a step's actions and its completion need: no record and no session, so a dropped step frees it all;
// the completion builds the step's record again from it.
struct OrvaneAuthentication::SecondFactorFlow {
    Hold hold;
    IncompleteSignInReason reason;
    std::string token;
    Factor factor;
    std::vector<Factor> otherFactors;
    std::shared_ptr<APIClient> client;
    std::shared_ptr<Logger> logger;
};

void OrvaneAuthentication::upgradeToSecondFactor() {
    auto current = state();
    switch (current.kind()) {
        case State::Kind::refresh:
            refuse("upgradeToSecondFactor()", "Invalid upgrade attempt. A refresh attempt is in progress");
            return;
        case State::Kind::secondFactor:
        case State::Kind::verificationRequired:
        case State::Kind::signedOut:
            refuse("upgradeToSecondFactor()", "Invalid upgrade attempt. Not signed in");
            return;
        case State::Kind::signedIn:
            break;
    }
    auto token = *current.token();
    handleIncompleteSignIn(token.data.raw(), IncompleteSignInReason::upgradeToSecondFactor(token));
}

void OrvaneAuthentication::handleIncompleteSignIn(const std::string& partialToken, IncompleteSignInReason reason) {
    static constexpr StaticString function = "handleIncompleteSignIn(partialToken:reason:)";
    auto received = [hold = hold(), partialToken, reason](const Base::Result<std::vector<Factor>>& result) {
        auto self = hold.lock();
        if (!self) return;
        const auto& logger_ = self->logger_;
        if (auto error = result.error()) {
            TEVOKIT_LOG(logger_, network, error, function,
                        "Error encountered while retrieving factors. Signing out. Error: {}",
                        Logger::Message::Value::public_(error->description()));
            self->completeSignOut(*error);
            return;
        }
        std::vector<Factor> usable;
        for (const auto& factor : *result.value()) {
            const auto& excluded = self->excluded2faMethods_;
            if (std::find(excluded.begin(), excluded.end(), factor.type()) == excluded.end()) usable.push_back(factor);
        }
        if (usable.empty()) {
            TEVOKIT_LOG(logger_, network, error, function,
                        "Received empty factors list and cannot continue. Signing out.");
            self->completeSignOut(Error::emptyFactorsList());
            return;
        }
        auto chosen =
            std::find_if(usable.begin(), usable.end(), [](const Factor& factor) { return factor.default_(); });
        if (chosen == usable.end()) chosen = usable.begin();
        Factor factor = *chosen;
        std::vector<Factor> others;
        std::copy_if(usable.begin(), usable.end(), std::back_inserter(others),
                     [&](const Factor& other) { return !(other == factor); });
        auto flow = std::make_shared<const SecondFactorFlow>(
            SecondFactorFlow{hold, reason, partialToken, factor, std::move(others), self->apiClient_, self->logger_});
        auto record = secondFactor(flow);
        self->setState(State::secondFactor(record));
        if (reason.upgradeFrom() && factor.type() == Factor::Kind::sms()) record.resend();
    };
    apiClient_->perform(FactorsOperation(partialToken), APIBehavioursStrategy::all(), Core::ExecutionContext::main(),
                        std::move(received));
}

OrvaneAuthentication::SecondFactor OrvaneAuthentication::secondFactor(
    const std::shared_ptr<const SecondFactorFlow>& flow) {
    auto submit = [flow](const std::string& code) {
        flow->client->perform(
            Token2FactorOperation(flow->token, flow->factor.type().rawValue, code), APIBehavioursStrategy::all(),
            Core::ExecutionContext::main(), [flow](const Base::Result<SSOToken>& result) {
                auto error = result.error();
                completeSecondFactor(flow, error ? Base::Result<SSOToken>(mappedSubmitError(*error)) : result);
            });
    };
    auto resend = [flow] {
        const auto& id = flow->factor.id().rawValue;
        flow->client->perform(ResendFactorOperation(flow->token, id), APIBehavioursStrategy::all(),
                              Core::ExecutionContext::main(), [flow, id](const Base::Result<void>& result) {
                                  if (flow->hold.session.expired()) return;
                                  if (auto error = result.error()) {
                                      completeSecondFactor(flow, Base::Result<SSOToken>(*error));
                                      return;
                                  }
                                  TEVOKIT_LOG(flow->logger, default_, info,
                                              "secondFactor(for:factors:complete:cancel:)",
                                              "Resending factor for: '{}'", Logger::Message::Value::public_(id));
                              });
    };
    auto cancel = [flow] {
        auto self = flow->hold.lock();
        if (!self) return;
        if (const auto* upgradeFrom = flow->reason.upgradeFrom()) {
            self->setState(State::signedIn(*upgradeFrom));
        } else {
            self->completeSignOut(std::nullopt);
        }
    };
    return SecondFactor(flow->token, flow->factor, flow->otherFactors, std::move(submit), std::move(resend),
                        std::move(cancel));
}

void OrvaneAuthentication::completeSecondFactor(const std::shared_ptr<const SecondFactorFlow>& flow,
                                                const Base::Result<SSOToken>& result) {
    auto self = flow->hold.lock();
    if (!self) return;
    if (auto token = result.value()) {
        self->signInWith(*token);
        return;
    }
    const auto& error = *result.error();
    if (error.as<Error>() || flow->reason.upgradeFrom()) {
        self->setState(State::secondFactor(secondFactor(flow), error));
    } else {
        self->completeSignOut(error);
    }
}

}  // namespace TevoKit
