#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/URL/URLParts.hpp"

namespace Foundation {

// A URI reference (RFC 3986). A relative reference is held as it is, with or without a base;
// the accessors read the reference resolved against its base.
class PLATFORM_API URL {
public:
    // None for an empty text or one that breaks the URI grammar (a blank, a bad escape, a bad port ...).
    static std::optional<URL> create(std::string_view text);
    // The reference kept together with the base it is resolved against.
    static std::optional<URL> create(std::string_view text, const std::optional<URL>& relativeTo);
    // A file URL for a local path; a relative path is taken from the current directory.
    static URL fileURL(const std::string& path);

    // The resolved text; for a URL without a base, the text it was made from.
    const std::string& absoluteString() const { return absoluteString_; }
    const std::string& relativeString() const { return relativeString_; }
    std::optional<URL> baseURL() const;
    URL absoluteURL() const { return URL(parts_); }

    const std::optional<std::string>& scheme() const { return parts_.scheme; }
    // Decoded; an IP literal without its brackets. None when there is no authority.
    std::optional<std::string> host() const;
    std::optional<int> port() const;
    std::optional<std::string> user() const;
    std::optional<std::string> password() const;
    // Decoded, with a trailing slash removed; "/" stays "/".
    std::string path() const;
    const std::string& percentEncodedPath() const { return parts_.path; }
    // As written, percent escapes kept.
    const std::optional<std::string>& query() const { return parts_.query; }
    const std::optional<std::string>& fragment() const { return parts_.fragment; }

    std::string lastPathComponent() const;
    // The text after the last "." of the last path component; empty when there is none.
    std::string pathExtension() const;
    // The component is percent-encoded for a path; query and fragment stay.
    URL appendingPathComponent(std::string_view component) const;
    URL appendingPathExtension(std::string_view pathExtension) const;

    bool isFileURL() const;
    // The local path of a file URL.
    std::string filePath() const { return path(); }

    // Two URLs are equal when they address the same text, whatever bases they were given.
    bool operator==(const URL& other) const { return absoluteString_ == other.absoluteString_; }

private:
    explicit URL(URLParts parts);
    URL withPath(std::string percentEncodedPath) const;
    std::optional<URLAuthority> authority() const;

    URLParts parts_;  // resolved
    std::string absoluteString_;
    std::string relativeString_;
    std::shared_ptr<const URL> base_;
};

}  // namespace Foundation

template <>
struct std::hash<Foundation::URL> {
    std::size_t operator()(const Foundation::URL& url) const noexcept {
        return std::hash<std::string>{}(url.absoluteString());
    }
};
