#pragma once

#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/TypeName.hpp"
#include "TevoKit/Sources/HTTP/HTTPRequest.hpp"
#include "TevoKit/Sources/Networking/APIOperation.hpp"

namespace TevoKit {

// Asks the service to send a verification code to one contact: POST "/v1/api/my/tac/challenge" with
// {"contact_id": <id>}, authorised by the partial token. Any answer the behaviours let through is success.
class TEVOKIT_API TACChallengeOperation final : public APIOperationBase {
public:
    using Response = void;

    TACChallengeOperation(const std::string& token, const std::string& contactId);

    HTTPRequest createRequest() const { return request_; }

private:
    HTTPRequest request_;
};

}  // namespace TevoKit

BASE_TYPE_NAME(TevoKit::TACChallengeOperation, "TACChallengeOperation");
