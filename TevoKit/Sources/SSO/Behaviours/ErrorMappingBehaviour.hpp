#pragma once

#include <memory>

#include "Platform/Base/Export.hpp"
#include "TevoKit/Sources/Networking/APIBehaviour.hpp"

namespace TevoKit {

// Turns an answer whose body is the identity service's error body {"code", "message", "data": {"id",
// "reason"}} into a failure with an OrvaneAPIError of the answer's status, whatever the status is. Other
// bodies pass unchanged. Used by the sign-in session's own client; exported for tests only.
class TEVOKIT_API ErrorMappingBehaviour final : public APIBehaviour {
public:
    static std::shared_ptr<ErrorMappingBehaviour> create();

    void operationReceived(const std::shared_ptr<APIClient>& client, const AnyAPIOperation& operation,
                           const HTTPRequest& request, ResponseResult response, ResponseNext next) override;

private:
    ErrorMappingBehaviour() = default;
};

}  // namespace TevoKit
