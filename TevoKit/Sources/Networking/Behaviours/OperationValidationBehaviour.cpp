#include "TevoKit/Sources/Networking/Behaviours/OperationValidationBehaviour.hpp"

#include <algorithm>

namespace TevoKit {

ValidatableOperation::~ValidatableOperation() = default;

std::string OperationValidationBehaviour::ValidationError::description() const {
    return "OperationValidationBehaviour.ValidationError.invalidStatusCode(" + std::to_string(response_.code) + ")";
}

std::shared_ptr<OperationValidationBehaviour> OperationValidationBehaviour::create() {
    return std::shared_ptr<OperationValidationBehaviour>(new OperationValidationBehaviour());
}

void OperationValidationBehaviour::operationReceived(const std::shared_ptr<APIClient>&,
                                                     const AnyAPIOperation& operation, const HTTPRequest&,
                                                     ResponseResult response, ResponseNext next) {
    const auto* validatable = operation.as<ValidatableOperation>();
    if (!validatable) return next(std::move(response));
    next(response.throwingMap([validatable](const HTTPResponse& received) {
        auto accepted = validatable->validStatusCodes();
        if (std::ranges::find(accepted, received.code) == accepted.end()) {
            throw ValidationError::invalidStatusCode(received);
        }
        return received;
    }));
}

}  // namespace TevoKit
