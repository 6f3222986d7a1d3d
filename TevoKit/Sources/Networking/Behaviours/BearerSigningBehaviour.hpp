#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "TevoKit/Sources/Networking/APIBehaviour.hpp"

namespace TevoKit {

// Signs the requests of BearerSignedOperation types with "Authorization: Bearer <token>", unless the request
// carries an "Authorization" of its own. Without a token, or with an empty one, the request fails with
// APIAuthenticationError::authenticationRequired before it is sent. Other operations pass untouched.
//
//   BearerSigningBehaviour::create([store] { return store->accessToken(); });
class TEVOKIT_API BearerSigningBehaviour final : public APIBehaviour {
public:
    // Asked on the will-begin thread, at most once per signed request, so a changed token reaches the next
    // request.
    using TokenProvider = std::function<std::optional<std::string>()>;

    static std::shared_ptr<BearerSigningBehaviour> create(TokenProvider token);

    void operationWillBegin(const std::shared_ptr<APIClient>& client, const AnyAPIOperation& operation,
                            RequestResult request, RequestNext next) override;

private:
    explicit BearerSigningBehaviour(TokenProvider token) : token_(std::move(token)) {}

    const TokenProvider token_;
};

}  // namespace TevoKit
