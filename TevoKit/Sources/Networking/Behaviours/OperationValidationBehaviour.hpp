#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Base/Error.hpp"
#include "Platform/Base/Export.hpp"
#include "TevoKit/Sources/Networking/APIBehaviour.hpp"

namespace TevoKit {

// Adopted by an operation that accepts only some status codes.
//
//   struct UploadOperation final : TevoKit::APIOperationBase, TevoKit::ValidatableOperation {
//       std::vector<int> validStatusCodes() const override { return {200, 204}; }
//       ...
//   };
class TEVOKIT_API ValidatableOperation {
public:
    virtual ~ValidatableOperation();
    // An empty list accepts nothing.
    virtual std::vector<int> validStatusCodes() const = 0;
};

// Refuses an answer whose status code a ValidatableOperation does not accept; failures, retries and the
// answers of other operations pass unchanged.
class TEVOKIT_API OperationValidationBehaviour final : public APIBehaviour {
public:
    // The refused answer, for the caller and the later behaviours to read.
    class TEVOKIT_API ValidationError final : public Base::Error {
    public:
        enum class Kind { invalidStatusCode };

        static ValidationError invalidStatusCode(HTTPResponse response) { return ValidationError(std::move(response)); }

        Kind kind() const { return Kind::invalidStatusCode; }
        const HTTPResponse& response() const { return response_; }
        // Names the status code only: headers and body may hold secrets.
        std::string description() const override;

    private:
        explicit ValidationError(HTTPResponse response) : response_(std::move(response)) {}

        HTTPResponse response_;
    };

    static std::shared_ptr<OperationValidationBehaviour> create();

    void operationReceived(const std::shared_ptr<APIClient>& client, const AnyAPIOperation& operation,
                           const HTTPRequest& request, ResponseResult response, ResponseNext next) override;

private:
    OperationValidationBehaviour() = default;
};

}  // namespace TevoKit
