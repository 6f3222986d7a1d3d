#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/URL/HTTPHeaderField.hpp"
#include "Platform/Foundation/URL/URLResponse.hpp"

namespace Foundation {

// The answer to an HTTP request: status code and header lines as they arrived.
class PLATFORM_API HTTPURLResponse final : public URLResponse {
public:
    // None for a status code outside 100 to 999, a version that is not "HTTP/...", or a header line that is not
    // well formed. The MIME type and the expected length are read from the header lines.
    static std::shared_ptr<HTTPURLResponse> create(URL url, int statusCode,
                                                   const std::optional<std::string>& httpVersion,
                                                   HTTPHeaderFields headerFields);
    ~HTTPURLResponse() override;

    int statusCode() const { return statusCode_; }
    // In arrival order; a repeated header stays a separate entry.
    const HTTPHeaderFields& headerFields() const { return headerFields_; }
    // One entry per name (in the case it first came in); repeated values joined with ", ".
    std::map<std::string, std::string> allHeaderFields() const;
    // The joined values of the name, compared without regard to case.
    std::optional<std::string> value(std::string_view field) const;

private:
    HTTPURLResponse(URL url, int statusCode, HTTPHeaderFields headerFields, std::optional<std::string> mimeType,
                    std::int64_t expectedContentLength);

    int statusCode_;
    HTTPHeaderFields headerFields_;
};

}  // namespace Foundation
