/*
 * Walks one user through a password sign-in on the calling thread, blocking on each request and
 * each question. The answer to the password request picks the path: a token at once, a code for a
 * second factor, or a code sent to a chosen contact. Both longer paths carry the partial token
 * from that first answer through their requests and finish with the same two-factor token request.
 * Errors pass up as exceptions, so the store is written only after a path has produced a token.
 */
#include "examples/SignInRoad.hpp"

#include <iostream>
#include <stdexcept>

#include "Platform/Foundation/URLSession.hpp"

using namespace TevoKit;

namespace {

// The chain a sign-in runs through: the service's address and common headers first, then its error bodies and
// status codes read from the answer, and each exchange logged with only the content type shown.
APIClient::Behaviours chain(Foundation::URL baseURL, std::shared_ptr<Logger> logger) {
    const HTTPLoggingConfig logging({HTTPHeaderKey::contentType()}, {}, LogModifier::private_());
    return {
        BaseURLBehaviour::create(std::move(baseURL)),
        CommonHeadersBehaviour::create([] {
            return CommonHeadersBehaviour::Headers{HTTPHeader::userAgent("example-host", TevoKit::libraryVersion())};
        }),
        APIErrorBehaviour<OrvaneAPIError>::create(),
        HTTPStatusCodeBehaviour::create(logging),
        HTTPLoggingBehaviour::create(logging, std::move(logger)),
    };
}

}  // namespace

SignInRoad::SignInRoad(Foundation::URL baseURL, std::shared_ptr<Logger> logger, std::shared_ptr<DataStore> store,
                       Ask ask, Defaults defaults)
    : client_(APIClient::create(URLSessionHTTP::create(Foundation::URLSession::create()),
                                chain(std::move(baseURL), std::move(logger)))),
      store_(std::move(store)),
      ask_(std::move(ask)),
      defaults_(std::move(defaults)) {}

// Blocks until the operation is answered; get() then gives the value or throws, which is why the
// callers have no error branches.
template <APIOperation Op>
auto SignInRoad::perform(Op operation) {
    std::cout << "→ " << Base::TypeName<Op>::value << std::endl;
    return client_->performSynchronously(std::move(operation), APIBehavioursStrategy::all()).get();
}

SSOToken SignInRoad::signIn(const std::string& username) {
    std::string password = ask_("Password for " + username + ": ", true, defaults_.password);
    SSOTokenStatus status = perform(TokenOperation(username, std::move(password)));
    std::optional<SSOToken> token;
    switch (status.kind()) {
        case SSOTokenStatus::Kind::complete:
            std::cout << "State: signed in with the password alone" << std::endl;
            token = *status.token();
            break;
        case SSOTokenStatus::Kind::incomplete:
            std::cout << "State: a second factor is needed" << std::endl;
            token = secondFactor(*status.partialToken());
            break;
        case SSOTokenStatus::Kind::challenge:
            std::cout << "State: a contact method must be verified first" << std::endl;
            token = verifyContact(*status.partialToken());
            break;
    }
    // All three cases meet here with a token. A step that throws skips this line and leaves the
    // store as it was.
    store_->upsert(TokenBox(*token));
    std::cout << "State: signed in; the token record is kept" << std::endl;
    return *token;
}

SSOToken SignInRoad::secondFactor(const std::string& partialToken) {
    auto factors = perform(FactorsOperation(partialToken));
    if (factors.empty()) throw std::runtime_error("the service asks for a second factor but lists none");
    // The first factor stands in when none is marked as default. The loop has no break, so of
    // several marked ones the last is taken.
    const Factor* chosen = &factors.front();
    for (const auto& factor : factors) {
        if (factor.default_()) chosen = &factor;
    }
    std::cout << "Second factor: " << chosen->displayName() << " (" << chosen->type().rawValue << ")" << std::endl;
    // An SMS factor needs its code sent before the question; the other types go straight to it.
    if (chosen->type() == Factor::Kind::sms()) perform(ResendFactorOperation(partialToken, chosen->id().rawValue));
    std::string code = askCode("Code from " + chosen->displayName() + ": ");
    return perform(Token2FactorOperation(partialToken, chosen->type().rawValue, std::move(code)));
}

SSOToken SignInRoad::verifyContact(const std::string& partialToken) {
    auto contacts = perform(ShopperContactMethodsOperation(partialToken));
    if (contacts.empty()) throw std::runtime_error("the service asks for a verification but lists no contact");
    for (std::size_t index = 0; index < contacts.size(); ++index) {
        std::cout << "  " << index + 1 << ". " << contacts[index].info() << std::endl;
    }
    std::string answer = ask_("Contact to send the code to [1]: ", false, std::string("1"));
    std::size_t index = 0;
    try {
        // Answer "2" gives index 1. "0" wraps round to the largest unsigned value, and text that
        // is no number becomes contacts.size(), so the range check below refuses both.
        index = std::stoul(answer.empty() ? "1" : answer) - 1;
    } catch (const std::exception&) {
        index = contacts.size();
    }
    if (index >= contacts.size()) throw std::runtime_error("no contact numbered " + answer);
    perform(TACChallengeOperation(partialToken, contacts[index].id()));
    std::string code = askCode("Code sent to " + contacts[index].info() + ": ");
    // The code from a contact is redeemed like a second factor, with the tac kind in place of a
    // factor's type.
    return perform(Token2FactorOperation(partialToken, Factor::Kind::tac().rawValue, std::move(code)));
}

std::string SignInRoad::askCode(const std::string& question) {
    return ask_(question, false, defaults_.code);
}
