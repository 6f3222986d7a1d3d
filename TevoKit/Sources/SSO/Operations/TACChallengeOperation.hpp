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

    // A new request at each call: a request's body can be read only once.
    HTTPRequest createRequest() const;

private:
    std::string token_;
    std::string contactId_;
};

}  // namespace TevoKit

BASE_TYPE_NAME(TevoKit::TACChallengeOperation, "TACChallengeOperation");
