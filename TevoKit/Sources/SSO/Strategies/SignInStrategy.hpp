#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Core/Sources/Core/Cancellable/Cancellable.hpp"
#include "Platform/Base/Export.hpp"
#include "Platform/Base/Result.hpp"
#include "TevoKit/Sources/SSO/Models/SSOTokenStatus.hpp"

namespace TevoKit {

class APIClient;

// How the sign-in session signs a user in: one function that starts the request on the session's client and
// returns at once; the completion runs later, once, on the main queue, with the decoded answer or the error.
//
//   session->signIn(SignInStrategy::username("ada", password));
//
// A host's own strategy must keep those promises. The ready-made ones capture their arguments unchanged.
struct TEVOKIT_API SignInStrategy {
    using Completion = std::function<void(Base::Result<SSOTokenStatus>)>;
    using SignIn = std::function<Core::Cancellable(const std::shared_ptr<APIClient>& client, Completion complete)>;

    SignIn signIn;

    explicit SignInStrategy(SignIn signIn) : signIn(std::move(signIn)) {}

    // POST "/v1/api/token".
    static SignInStrategy username(std::string username, std::string password);
    // POST "/v1/api/native/<appId>/token", through the host's request shield.
    static SignInStrategy username(std::string username, std::string password, std::string appId);
    // With an identity provider's token (SocialSSO).
    static SignInStrategy apple(std::string token, std::optional<std::string> migrationToken = std::nullopt);
    static SignInStrategy facebook(std::string token, std::optional<std::string> migrationToken = std::nullopt);
    static SignInStrategy google(std::string token, std::optional<std::string> migrationToken = std::nullopt);
};

}  // namespace TevoKit
