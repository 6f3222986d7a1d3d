/*
 * Builds the whole request once, in the constructor, so that createRequest() just hands out copies
 * of it.
 */
#include "TevoKit/Sources/TokenTransfer/TokenTransferOperation.hpp"

#include "TevoKit/Sources/SSO/Operations/SSOAddress.hpp"

namespace TevoKit {

TokenTransferOperation::TokenTransferOperation(const std::string& token)
    : request_(HTTPMethod::post(), ssoAddress("/v1/api/token/transfer"), {HTTPHeader::jwt(token)}, {},
               HTTPBody::none()) {}

}  // namespace TevoKit
