#pragma once

#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/TypeName.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"
#include "TevoKit/Sources/HTTP/HTTPRequest.hpp"
#include "TevoKit/Sources/Networking/APIOperation.hpp"
#include "TevoKit/Sources/SSO/Behaviours/VazeveRezuve/VazeveRezuveProtectedOperation.hpp"
#include "TevoKit/Sources/SSO/Models/SSOTokenStatus.hpp"

namespace TevoKit {

// Signs in with a username and a password for a host that has its own application identifier: POST
// "/v1/api/native/<appId>/token", the identifier also in the body. Its requests are protected.
class TEVOKIT_API TACTokenOperation final : public APIOperationBase, public VazeveRezuveProtectedOperation {
public:
    using Response = SSOTokenStatus;

    TACTokenOperation(std::string username, std::string password, std::string appId)
        : request_{std::move(username), std::move(password), std::move(appId)} {}

    // A new request at each call. The identifier goes into the path as one percent-encoded segment (unchanged
    // when made of letters, digits, "-", "_" and "."), and unchanged into the body.
    HTTPRequest createRequest() const;

private:
    struct Request {
        std::string username;
        std::string password;
        std::string appId;
        bool infotoken = true;
        bool per = true;
        CODABLE(Request, username, password, appId, infotoken, per)
    };
    Request request_;
};

}  // namespace TevoKit

BASE_TYPE_NAME(TevoKit::TACTokenOperation, "TACTokenOperation");
