#pragma once

#include <optional>
#include <string>

#include "Platform/Base/Error.hpp"
#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/URL/URL.hpp"

namespace TevoKit {

// The error of the HTTP model.
class TEVOKIT_API HTTPError final : public Base::Error {
public:
    enum class Kind { malformedUrl, invalidResponse };

    // A request whose parts make no URL.
    static HTTPError malformedUrl(Foundation::URL url) { return HTTPError(Kind::malformedUrl, std::move(url)); }
    // A platform answer that is not an HTTP answer.
    static HTTPError invalidResponse() { return HTTPError(Kind::invalidResponse, std::nullopt); }

    Kind kind() const { return kind_; }
    // The URL of malformedUrl.
    const std::optional<Foundation::URL>& url() const { return url_; }
    // Names the kind only: a URL may hold secrets in its query.
    std::string description() const override;

    bool operator==(const HTTPError& other) const { return kind_ == other.kind_ && url_ == other.url_; }

private:
    HTTPError(Kind kind, std::optional<Foundation::URL> url) : kind_(kind), url_(std::move(url)) {}

    Kind kind_;
    std::optional<Foundation::URL> url_;
};

}  // namespace TevoKit
