/*
 * Lets requests of operations that are not bearer-signed pass straight through, and has the shared
 * signing helper add the authorization header to the others. The outcome, signed request or error,
 * reaches the next step as one result.
 */
#include "TevoKit/Sources/Networking/Behaviours/BearerSigningBehaviour.hpp"

#include "Core/Sources/Core/Extensions/Standard/ResultExtensions.hpp"
#include "TevoKit/Sources/Networking/Behaviours/SigningHeader.hpp"
#include "TevoKit/Sources/Networking/Errors/APIAuthenticationError.hpp"
#include "TevoKit/Sources/Networking/Operations/SignedOperation.hpp"

namespace TevoKit {

std::shared_ptr<BearerSigningBehaviour> BearerSigningBehaviour::create(TokenProvider token) {
    return std::shared_ptr<BearerSigningBehaviour>(new BearerSigningBehaviour(std::move(token)));
}

void BearerSigningBehaviour::operationWillBegin(const std::shared_ptr<APIClient>&, const AnyAPIOperation& operation,
                                                RequestResult request, RequestNext next) {
    if (!operation.adopts<BearerSignedOperation>()) return next(std::move(request));
    next(Core::throwingMap(request, [this](HTTPRequest signedRequest) {
        // False means that the request has no such header and the provider gave no usable token;
        // the exception becomes the failed result handed to next.
        if (!signIfMissing(signedRequest, HTTPHeader::Key::authorization(), token_, HTTPHeader::bearer)) {
            throw APIAuthenticationError::authenticationRequired();
        }
        return signedRequest;
    }));
}

}  // namespace TevoKit
