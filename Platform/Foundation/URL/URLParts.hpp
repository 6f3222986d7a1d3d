#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Foundation {

// The five components of a URI reference (RFC 3986 section 3), kept percent-encoded as written.
// Internal to URL and URLComponents; an absent component differs from an empty one.
struct URLParts {
    std::optional<std::string> scheme;
    std::optional<std::string> authority;
    std::string path;
    std::optional<std::string> query;
    std::optional<std::string> fragment;

    // Splits and checks every component against its grammar; none for a text that is no URI reference.
    static std::optional<URLParts> parse(std::string_view text);
    // Section 5.3: the text of the components.
    std::string recomposed() const;
    // Section 5.2.2 (strict): the target of a reference with these parts as the base.
    URLParts resolving(const URLParts& reference) const;

    bool operator==(const URLParts&) const = default;
};

// The authority split into user information, host and port.
struct URLAuthority {
    std::optional<std::string> user;
    std::optional<std::string> password;
    std::string host;                 // percent-encoded; an IP literal keeps its brackets
    std::optional<std::string> port;  // digits as written; empty when the authority ends in ":"

    static std::optional<URLAuthority> parse(std::string_view authority);
    std::string recomposed() const;
};

// Section 5.2.4.
std::string removingDotSegments(std::string_view path);

// A component's decoded text; as written when its escapes do not decode to UTF-8.
std::string decodedComponent(const std::string& component);

}  // namespace Foundation
