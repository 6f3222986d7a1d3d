#include "TevoKit/Sources/Networking/Behaviours/JWTSigningBehaviour.hpp"

#include "Core/Sources/Core/Extensions/Standard/ResultExtensions.hpp"
#include "TevoKit/Sources/Networking/Behaviours/SigningHeader.hpp"
#include "TevoKit/Sources/Networking/Errors/APIAuthenticationError.hpp"
#include "TevoKit/Sources/Networking/Operations/SignedOperation.hpp"

namespace TevoKit {

std::shared_ptr<JWTSigningBehaviour> JWTSigningBehaviour::create(TextProvider token, TextProvider version) {
    return std::shared_ptr<JWTSigningBehaviour>(new JWTSigningBehaviour(std::move(token), std::move(version)));
}

void JWTSigningBehaviour::operationWillBegin(const std::shared_ptr<APIClient>&, const AnyAPIOperation& operation,
                                             RequestResult request, RequestNext next) {
    if (!operation.adopts<JWTSignedOperation>()) return next(std::move(request));
    next(Core::throwingMap(request, [this](HTTPRequest signedRequest) {
        if (!signIfMissing(signedRequest, HTTPHeader::Key::authorization(), token_, HTTPHeader::jwt)) {
            throw APIAuthenticationError::authenticationRequired();
        }
        // Without a version the request simply goes without the header.
        signIfMissing(signedRequest, HTTPHeader::Key::xTevoApp(), version_, HTTPHeader::xTevoApp);
        return signedRequest;
    }));
}

}  // namespace TevoKit
