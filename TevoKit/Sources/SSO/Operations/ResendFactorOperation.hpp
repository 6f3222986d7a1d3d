#pragma once

#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/TypeName.hpp"
#include "TevoKit/Sources/HTTP/HTTPRequest.hpp"
#include "TevoKit/Sources/Networking/APIOperation.hpp"

namespace TevoKit {

// Asks the service to send one factor's code again: POST "/v1/api/my/factors/<factor>/challenge", authorised
// by the partial token. Any answer the behaviours let through is success.
class TEVOKIT_API ResendFactorOperation final : public APIOperationBase {
public:
    using Response = void;

    // The factor's identifier goes into the path as one percent-encoded segment (unchanged when made of
    // letters, digits, "-", "_" and ".").
    ResendFactorOperation(const std::string& token, const std::string& factor);

    HTTPRequest createRequest() const { return request_; }

private:
    HTTPRequest request_;
};

}  // namespace TevoKit

BASE_TYPE_NAME(TevoKit::ResendFactorOperation, "ResendFactorOperation");
