#pragma once

#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/TypeName.hpp"
#include "TevoKit/Sources/HTTP/HTTPRequest.hpp"
#include "TevoKit/Sources/Networking/APIOperation.hpp"
#include "TevoKit/Sources/TokenTransfer/TransferToken.hpp"

namespace TevoKit {

// Exchanges the sign-in token for a one-time transfer key: POST "/v1/api/token/transfer", authorised by the
// token, with no body.
class TEVOKIT_API TokenTransferOperation final : public APIOperationBase {
public:
    using Response = TransferToken;

    explicit TokenTransferOperation(const std::string& token);

    HTTPRequest createRequest() const { return request_; }

private:
    HTTPRequest request_;
};

}  // namespace TevoKit

BASE_TYPE_NAME(TevoKit::TokenTransferOperation, "TokenTransferOperation");
