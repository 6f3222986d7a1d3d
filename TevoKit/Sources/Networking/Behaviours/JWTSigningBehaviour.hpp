#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "TevoKit/Sources/Networking/APIBehaviour.hpp"

namespace TevoKit {

// Signs the requests of JWTSignedOperation types with "Authorization: sso-jwt <token>" and "X-Tevo-App:
// <version>", each unless the request carries that header already. A missing or empty token fails the
// request with APIAuthenticationError::authenticationRequired; a missing or empty version only leaves
// "X-Tevo-App" out. Other operations pass untouched.
//
//   JWTSigningBehaviour::create([session] { return session->jwt(); }, [] { return std::string("4.2"); });
class TEVOKIT_API JWTSigningBehaviour final : public APIBehaviour {
public:
    // Each asked on the will-begin thread, at most once per signed request and only when its header is
    // missing.
    using TextProvider = std::function<std::optional<std::string>()>;

    static std::shared_ptr<JWTSigningBehaviour> create(TextProvider token, TextProvider version);

    void operationWillBegin(const std::shared_ptr<APIClient>& client, const AnyAPIOperation& operation,
                            RequestResult request, RequestNext next) override;

private:
    JWTSigningBehaviour(TextProvider token, TextProvider version)
        : token_(std::move(token)), version_(std::move(version)) {}

    const TextProvider token_;
    const TextProvider version_;
};

}  // namespace TevoKit
