#include "TevoKit/Sources/SSO/Behaviours/ErrorMappingBehaviour.hpp"

#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Foundation/Coding/Codable.hpp"
#include "TevoKit/Sources/Networking/JSONCoders.hpp"
#include "TevoKit/Sources/Networking/OrvaneAPIError.hpp"

namespace TevoKit {
namespace {

// The identity service's error body; its top-level message must be there but is not used.
struct SSOOrvaneAPIError {
    struct Data {
        std::string id;
        std::string reason;
        CODABLE(Data, id, reason)
    };
    Data data;
    std::string message;
    std::int64_t code;
    CODABLE(SSOOrvaneAPIError, data, message, code)
};

// Whether the body can be the error body at all for a decoder of default settings: its key "reason" is there
// as it is, or written with escapes. Most answers are not, and a decoding that fails costs far more than this
// look. A decoder the host installed may read other keys, so it is always asked.
bool mayBeServiceError(const Foundation::Data& body) {
    std::string_view text(reinterpret_cast<const char*>(body.bytes()), body.count());
    return text.find("reason") != std::string_view::npos || text.find("\\u") != std::string_view::npos;
}

std::optional<SSOOrvaneAPIError> serviceError(const HTTPResponse& response) {
    if (!response.data) return std::nullopt;
    auto decoder = sharedJSONDecoder();
    if (isDefaultSharedJSONDecoder(decoder) && !mayBeServiceError(*response.data)) return std::nullopt;
    try {
        return decoder->decode<SSOOrvaneAPIError>(*response.data);
    } catch (...) {
        // Any other body is left to the later behaviours and the operation.
        return std::nullopt;
    }
}

}  // namespace

std::shared_ptr<ErrorMappingBehaviour> ErrorMappingBehaviour::create() {
    return std::shared_ptr<ErrorMappingBehaviour>(new ErrorMappingBehaviour());
}

void ErrorMappingBehaviour::operationReceived(const std::shared_ptr<APIClient>&, const AnyAPIOperation&,
                                              const HTTPRequest&, ResponseResult response, ResponseNext next) {
    next(response.throwingMap([](const HTTPResponse& received) {
        if (auto error = serviceError(received)) {
            throw OrvaneAPIError(error->data.id, received.code, error->code, error->data.reason);
        }
        return received;
    }));
}

}  // namespace TevoKit
