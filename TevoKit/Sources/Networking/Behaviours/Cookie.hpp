#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "TevoKit/Sources/HTTP/HTTPResponse.hpp"

namespace TevoKit {

// One cookie as a "Set-Cookie" header gave it: the name lower-cased, the value and the attributes as
// received (dates and ages stay text).
class TEVOKIT_API Cookie {
public:
    Cookie(std::string key, std::string value, std::optional<std::string> expires, std::optional<std::string> domain,
           std::optional<std::string> path, std::optional<std::string> maxAge, bool secure, bool httpOnly)
        : key_(std::move(key)),
          value_(std::move(value)),
          expires_(std::move(expires)),
          domain_(std::move(domain)),
          path_(std::move(path)),
          maxAge_(std::move(maxAge)),
          secure_(secure),
          httpOnly_(httpOnly) {}

    const std::string& key() const { return key_; }
    const std::string& value() const { return value_; }
    const std::optional<std::string>& expires() const { return expires_; }
    const std::optional<std::string>& domain() const { return domain_; }
    const std::optional<std::string>& path() const { return path_; }
    const std::optional<std::string>& maxAge() const { return maxAge_; }
    bool secure() const { return secure_; }
    bool httpOnly() const { return httpOnly_; }

    bool operator==(const Cookie&) const = default;

private:
    std::string key_;
    std::string value_;
    std::optional<std::string> expires_;
    std::optional<std::string> domain_;
    std::optional<std::string> path_;
    std::optional<std::string> maxAge_;
    bool secure_;
    bool httpOnly_;
};

// The cookies of the response's "Set-Cookie" headers (any case), in header order; one header may hold
// several cookies separated by commas ("a=1; Path=/, b=2"). Text that makes no cookie is skipped:
// a part without a name, or one that cannot be told apart as "name=value" or a flag. "k=" is k with an
// empty value; a flag such as "Secure" reads "true"; "SameSite" is recognised but not kept.
//
//   auto token = std::ranges::find(cookies(response), "auth_idp", &Cookie::key);
TEVOKIT_API std::vector<Cookie> cookies(const HTTPResponse& response);

}  // namespace TevoKit
