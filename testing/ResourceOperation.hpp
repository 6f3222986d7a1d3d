#pragma once

#include "Platform/Base/TypeName.hpp"
#include "Platform/Foundation/URL/URL.hpp"
#include "TevoKit/Sources/HTTP/HTTPRequest.hpp"
#include "TevoKit/Sources/Networking/APIOperation.hpp"
#include "TevoKit/Sources/Networking/Operations/SignedOperation.hpp"

namespace Testing {

// A host's own call, signed with the session's token: a GET of the identity service's resource path.
class ResourceOperation final : public TevoKit::APIOperationBase, public TevoKit::JWTSignedOperation {
public:
    using Response = void;
    explicit ResourceOperation(Foundation::URL url) : url_(std::move(url)) {}
    TevoKit::HTTPRequest createRequest() const {
        return TevoKit::HTTPRequest(TevoKit::HTTPMethod::get(), url_, {}, {}, TevoKit::HTTPBody::none());
    }

private:
    Foundation::URL url_;
};

}  // namespace Testing

BASE_TYPE_NAME(Testing::ResourceOperation, "ResourceOperation");
