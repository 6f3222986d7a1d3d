/*
 * Hands out responses held by shared_ptr, moving the URL and MIME type into the constructor and
 * passing the expected length on unchanged.
 */
#include "Platform/Foundation/URL/URLResponse.hpp"

namespace Foundation {

URLResponse::~URLResponse() = default;

std::shared_ptr<URLResponse> URLResponse::create(std::optional<URL> url, std::optional<std::string> mimeType,
                                                 std::int64_t expectedContentLength) {
    return std::shared_ptr<URLResponse>(new URLResponse(std::move(url), std::move(mimeType), expectedContentLength));
}

}  // namespace Foundation
