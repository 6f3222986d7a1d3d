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

// The key the error body cannot be without, for a decoder of default settings. Most answers lack it, and a
// decoding that fails costs far more than this look. A decoder the host installed may read other keys, so it
// is always asked.
constexpr std::string_view errorKey = "reason";

std::optional<SSOOrvaneAPIError> serviceError(const HTTPResponse& response) {
    if (!response.data) return std::nullopt;
    auto decoder = sharedJSONDecoder();
    if (isDefaultSharedJSONDecoder(decoder) && !mayHoldJSONKey(*response.data, errorKey)) return std::nullopt;
    // The response's own tree, which the operation then decodes; not JSON is no error body.
    auto tree = response.jsonBody();
    if (!tree) return std::nullopt;
    try {
        return decoder->decodeTree<SSOOrvaneAPIError>(*tree);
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
    // Most answers pass as they came, not copied.
    const auto* received = response.value();
    auto error = received ? serviceError(*received) : std::nullopt;
    if (!error) return next(std::move(response));
    next(response.throwingMap([&](const HTTPResponse& failed) -> HTTPResponse {
        throw OrvaneAPIError(error->data.id, failed.code, error->code, error->data.reason);
    }));
}

}  // namespace TevoKit
