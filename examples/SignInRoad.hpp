#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "TevoKit/TevoKit.hpp"

// A password sign-in through the identity service's operations, one step after the other: the token
// operation, then the second factor or the contact verification the service asks for, and the token record
// kept in a property-list data store.
class SignInRoad {
public:
    // Asks the person for an answer: the question, whether to hide what is typed, and the answer to use when
    // nothing is typed (none: an answer is required). Throws when there is no answer.
    using Ask = std::function<std::string(const std::string& question, bool hidden,
                                          const std::optional<std::string>& fallback)>;
    // A default answer per question, for the demo service.
    struct Defaults {
        std::optional<std::string> password;
        std::optional<std::string> code;
    };

    SignInRoad(Foundation::URL baseURL, std::shared_ptr<TevoKit::Logger> logger,
               std::shared_ptr<TevoKit::DataStore> store, Ask ask, Defaults defaults);

    // Signs in and keeps the token record; throws the operation's error when a step fails.
    TevoKit::SSOToken signIn(const std::string& username);

private:
    TevoKit::SSOToken secondFactor(const std::string& partialToken);
    TevoKit::SSOToken verifyContact(const std::string& partialToken);
    std::string askCode(const std::string& question);
    // The answer of one operation through the client's chain; throws its error.
    template <TevoKit::APIOperation Op>
    auto perform(Op operation);

    std::shared_ptr<TevoKit::APIClient> client_;
    std::shared_ptr<TevoKit::DataStore> store_;
    Ask ask_;
    Defaults defaults_;
};
