#include "TevoKit/Sources/SSO/Operations/TACChallengeOperation.hpp"

#include <map>

#include "TevoKit/Sources/SSO/Operations/SSOAddress.hpp"

namespace TevoKit {

TACChallengeOperation::TACChallengeOperation(const std::string& token, const std::string& contactId)
    : token_(token), contactId_(contactId) {}

HTTPRequest TACChallengeOperation::createRequest() const {
    return HTTPRequest(HTTPMethod::post(), ssoAddress("/v1/api/my/tac/challenge"), {HTTPHeader::jwt(token_)}, {},
                       HTTPBody::json(std::map<std::string, std::string>{{"contact_id", contactId_}}));
}

}  // namespace TevoKit
