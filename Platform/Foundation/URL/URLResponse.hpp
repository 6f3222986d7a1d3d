#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"
#include "Platform/Foundation/URL/URL.hpp"

namespace Foundation {

// The metadata of an answer to a URL request, whatever the protocol.
class PLATFORM_API URLResponse : public NSObject {
public:
    static constexpr std::int64_t unknownLength = -1;

    static std::shared_ptr<URLResponse> create(std::optional<URL> url, std::optional<std::string> mimeType,
                                               std::int64_t expectedContentLength);
    ~URLResponse() override;

    const std::optional<URL>& url() const { return url_; }
    const std::optional<std::string>& mimeType() const { return mimeType_; }
    // The length the answer announced, or unknownLength.
    std::int64_t expectedContentLength() const { return expectedContentLength_; }

protected:
    URLResponse(std::optional<URL> url, std::optional<std::string> mimeType, std::int64_t expectedContentLength)
        : url_(std::move(url)), mimeType_(std::move(mimeType)), expectedContentLength_(expectedContentLength) {}

private:
    std::optional<URL> url_;
    std::optional<std::string> mimeType_;
    std::int64_t expectedContentLength_;
};

}  // namespace Foundation
