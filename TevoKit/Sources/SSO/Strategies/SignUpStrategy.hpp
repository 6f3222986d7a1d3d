#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Core/Sources/Core/Cancellable/Cancellable.hpp"
#include "Platform/Base/Export.hpp"
#include "Platform/Base/Result.hpp"
#include "TevoKit/Sources/SSO/Models/SSOToken.hpp"

namespace TevoKit {

class APIClient;

// How the sign-in session creates an account: as SignInStrategy, ending in the new account's token.
//
//   session->signUp(SignUpStrategy::apple({.token = identityToken, .email = email}));
struct TEVOKIT_API SignUpStrategy {
    using Completion = std::function<void(Base::Result<SSOToken>)>;
    using SignUp = std::function<Core::Cancellable(const std::shared_ptr<APIClient>& client, Completion complete)>;

    // The arguments of an Apple account; the name is sent only when both parts are given.
    struct Apple {
        std::string token;
        std::optional<std::string> email = std::nullopt;
        std::optional<std::string> firstName = std::nullopt;
        std::optional<std::string> lastName = std::nullopt;
        std::optional<std::string> marketId = std::nullopt;
        std::optional<std::string> migrationToken = std::nullopt;
    };
    // The arguments of a Facebook or Google account.
    struct Social {
        std::string token;
        std::optional<std::string> email = std::nullopt;
        std::optional<std::string> marketId = std::nullopt;
        std::optional<std::string> migrationToken = std::nullopt;
    };

    SignUp signUp;

    explicit SignUpStrategy(SignUp signUp) : signUp(std::move(signUp)) {}

    // POST "/v1/api/idp/native/<appId>/user/create", through the host's request shield.
    static SignUpStrategy email(std::string email, std::string username, std::string password, std::string appId,
                                std::optional<std::string> marketId = std::nullopt);
    // With an identity provider's token (SocialSSO).
    static SignUpStrategy apple(Apple arguments);
    static SignUpStrategy facebook(Social arguments);
    static SignUpStrategy google(Social arguments);
};

}  // namespace TevoKit
