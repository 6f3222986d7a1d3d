// The contact-verification flow of the sign-in session.
#include "Core/Sources/Core/ExecutionContext.hpp"
#include "TevoKit/Sources/Networking/APIClient.hpp"
#include "TevoKit/Sources/SSO/Operations/ShopperContactMethodsOperation.hpp"
#include "TevoKit/Sources/SSO/Operations/TACChallengeOperation.hpp"
#include "TevoKit/Sources/SSO/Operations/Token2FactorOperation.hpp"
#include "TevoKit/Sources/SSO/OrvaneAuthentication.hpp"

namespace TevoKit {

// As SecondFactorFlow: what the step's actions and completion need, without the record or the session.
struct OrvaneAuthentication::VerificationFlow {
    Hold hold;
    std::string token;
    std::vector<ShopperContact> contacts;
    std::shared_ptr<APIClient> client;
    std::shared_ptr<Logger> logger;
};

void OrvaneAuthentication::handleChallengeSignIn(const std::string& partialToken) {
    auto received = [hold = hold(), partialToken](const Base::Result<std::vector<ShopperContact>>& result) {
        auto self = hold.lock();
        if (!self) return;
        if (auto error = result.error()) {
            TEVOKIT_LOG(self->logger_, network, error, "handleChallengeSignIn(partialToken:)",
                        "Error encountered while retrieving shopper contact methods. Signing out. Error: {}",
                        Logger::Message::Value::public_(error->description()));
            self->completeSignOut(*error);
            return;
        }
        auto flow = std::make_shared<const VerificationFlow>(
            VerificationFlow{hold, partialToken, *result.value(), self->apiClient_, self->logger_});
        self->setState(State::verificationRequired(verification(flow)));
    };
    apiClient_->perform(ShopperContactMethodsOperation(partialToken), APIBehavioursStrategy::all(),
                        Core::ExecutionContext::main(), std::move(received));
}

OrvaneAuthentication::TACVerification OrvaneAuthentication::verification(
    const std::shared_ptr<const VerificationFlow>& flow) {
    auto request = [flow](const std::string& contactId) {
        flow->client->perform(
            TACChallengeOperation(flow->token, contactId), APIBehavioursStrategy::all(), Core::ExecutionContext::main(),
            [flow, contactId](const Base::Result<void>& result) {
                if (flow->hold.session.expired()) return;
                if (auto error = result.error()) {
                    completeVerification(flow, Base::Result<SSOToken>(*error));
                    return;
                }
                TEVOKIT_LOG(flow->logger, default_, info, "verification(for:contacts:complete:cancel:)",
                            "Requesting verification for contact: '{}'", Logger::Message::Value::private_(contactId));
            });
    };
    auto submit = [flow](const std::string& code) {
        flow->client->perform(
            Token2FactorOperation(flow->token, Factor::Kind::tac().rawValue, code), APIBehavioursStrategy::all(),
            Core::ExecutionContext::main(), [flow](const Base::Result<SSOToken>& result) {
                auto error = result.error();
                completeVerification(flow, error ? Base::Result<SSOToken>(mappedSubmitError(*error)) : result);
            });
    };
    auto cancel = [flow] {
        if (auto self = flow->hold.lock()) self->completeSignOut(std::nullopt);
    };
    return TACVerification(flow->token, flow->contacts, std::move(request), std::move(submit), std::move(cancel));
}

void OrvaneAuthentication::completeVerification(const std::shared_ptr<const VerificationFlow>& flow,
                                                const Base::Result<SSOToken>& result) {
    auto self = flow->hold.lock();
    if (!self) return;
    if (auto token = result.value()) {
        self->signInWith(*token);
    } else {
        self->setState(State::verificationRequired(verification(flow), *result.error()));
    }
}

}  // namespace TevoKit
