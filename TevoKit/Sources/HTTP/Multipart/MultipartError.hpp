#pragma once

#include <optional>
#include <string>

#include "Platform/Base/Error.hpp"
#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/URL/URL.hpp"

namespace TevoKit {

// Why a multipart body could not be made.
class TEVOKIT_API MultipartError final : public Base::Error {
public:
    enum class Kind { invalidFile, invalidHeader };

    // The temporary file at the URL could not be written or read.
    static MultipartError invalidFile(Foundation::URL url) {
        return MultipartError(Kind::invalidFile, std::move(url), {});
    }
    // A part header whose key or value holds a line break, which would start another header line.
    static MultipartError invalidHeader(std::string key) {
        return MultipartError(Kind::invalidHeader, std::nullopt, std::move(key));
    }

    Kind kind() const { return kind_; }
    // The file of invalidFile.
    const std::optional<Foundation::URL>& url() const { return url_; }
    // The header key of invalidHeader.
    const std::string& headerKey() const { return headerKey_; }
    // Never quotes a header value.
    std::string description() const override;

    bool operator==(const MultipartError& other) const {
        return kind_ == other.kind_ && url_ == other.url_ && headerKey_ == other.headerKey_;
    }

private:
    MultipartError(Kind kind, std::optional<Foundation::URL> url, std::string headerKey)
        : kind_(kind), url_(std::move(url)), headerKey_(std::move(headerKey)) {}

    Kind kind_;
    std::optional<Foundation::URL> url_;
    std::string headerKey_;
};

}  // namespace TevoKit
