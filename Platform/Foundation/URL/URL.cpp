/*
 * Wraps parsed URI parts and derives the accessors from them. The private constructor stores
 * resolved parts and their recomposed text; the relative create() then adds the original text and
 * the base. Accessors split the authority or decode the path on each call, while the appending
 * methods edit the still encoded path and go through withPath, so existing escapes are not encoded
 * twice.
 */
#include "Platform/Foundation/URL/URL.hpp"

#include <filesystem>

#include "Platform/Base/ASCII.hpp"
#include "Platform/Foundation/URL/URLAllowedCharacters.hpp"

namespace Foundation {
namespace {

// "/" is escaped too, so an appended component cannot turn into several.
const URLAllowedCharacters& pathComponentCharacters() {
    static const URLAllowedCharacters set = URLAllowedCharacters::urlPathAllowed().removing("/");
    return set;
}

}  // namespace

// Members initialize in the order they are declared, so parts_ is filled before recomposed() reads
// it, and absoluteString_ before it is copied.
URL::URL(URLParts parts)
    : parts_(std::move(parts)), absoluteString_(parts_.recomposed()), relativeString_(absoluteString_) {}

std::optional<URL> URL::create(std::string_view text) {
    if (text.empty()) return std::nullopt;
    auto parts = URLParts::parse(text);
    if (!parts) return std::nullopt;
    return URL(std::move(*parts));
}

std::optional<URL> URL::create(std::string_view text, const std::optional<URL>& relativeTo) {
    if (!relativeTo) return create(text);
    auto reference = URLParts::parse(text);
    if (!reference) return std::nullopt;
    URL url(relativeTo->parts_.resolving(*reference));
    // A result whose text reads back as another URL (a path starting "//" without an authority) is none.
    if (URLParts::parse(url.absoluteString_) != url.parts_) return std::nullopt;
    url.relativeString_ = std::string(text);
    // Held through a pointer, because a URL cannot contain a URL by value; copies of the result
    // share this base.
    url.base_ = std::make_shared<const URL>(*relativeTo);
    return url;
}

URL URL::fileURL(const std::string& path) {
    std::string absolute = std::filesystem::absolute(path).string();
    URLParts parts;
    parts.scheme = "file";
    parts.authority = "";
    parts.path = addingPercentEncoding(absolute, URLAllowedCharacters::urlPathAllowed());
    return URL(std::move(parts));
}

std::optional<URL> URL::baseURL() const {
    if (!base_) return std::nullopt;
    return *base_;
}

std::optional<URLAuthority> URL::authority() const {
    if (!parts_.authority) return std::nullopt;
    return URLAuthority::parse(*parts_.authority);  // checked when the URL was made
}

std::optional<std::string> URL::host() const {
    auto authority = this->authority();
    if (!authority) return std::nullopt;
    // "[::1]" has 5 characters, so 3 are taken from index 1: "::1".
    if (authority->host.starts_with('[')) return authority->host.substr(1, authority->host.size() - 2);
    return decodedComponent(authority->host);
}

std::optional<int> URL::port() const {
    auto authority = this->authority();
    // A colon with no digits after it counts as no port.
    if (!authority || !authority->port || authority->port->empty()) return std::nullopt;
    return std::stoi(*authority->port);
}

std::optional<std::string> URL::user() const {
    auto authority = this->authority();
    if (!authority || !authority->user) return std::nullopt;
    return decodedComponent(*authority->user);
}

std::optional<std::string> URL::password() const {
    auto authority = this->authority();
    if (!authority || !authority->password) return std::nullopt;
    return decodedComponent(*authority->password);
}

std::string URL::path() const {
    std::string decoded = decodedComponent(parts_.path);
    // Only one slash goes: "/a/" becomes "/a", and "/a//" becomes "/a/".
    if (decoded.size() > 1 && decoded.ends_with('/')) decoded.pop_back();
    return decoded;
}

std::string URL::lastPathComponent() const {
    std::string path = this->path();
    if (path == "/") return path;
    // With no slash, rfind gives npos and npos + 1 wraps to 0, so the whole path is returned.
    return path.substr(path.rfind('/') + 1);
}

std::string URL::pathExtension() const {
    std::string component = lastPathComponent();
    auto dot = component.rfind('.');
    // ".profile" and "name." have no extension; "a.tar.gz" has "gz".
    if (dot == std::string::npos || dot == 0 || dot + 1 == component.size()) return "";
    return component.substr(dot + 1);
}

// Scheme, authority, query and fragment are carried over. The result is built from resolved parts,
// so it has no base.
URL URL::withPath(std::string percentEncodedPath) const {
    URLParts parts = parts_;
    parts.path = std::move(percentEncodedPath);
    return URL(std::move(parts));
}

URL URL::appendingPathComponent(std::string_view component) const {
    std::string path = parts_.path;
    // An empty path after an authority needs the slash, or the component would run into the host;
    // without an authority it stays relative. "/a" plus "b/c" gives "/a/b%2Fc".
    if ((parts_.authority && path.empty()) || (!path.empty() && !path.ends_with('/'))) path += '/';
    return withPath(path + addingPercentEncoding(component, pathComponentCharacters()));
}

URL URL::appendingPathExtension(std::string_view pathExtension) const {
    std::string component = lastPathComponent();
    if (component.empty() || component == "/") return *this;
    std::string path = parts_.path;
    // "/a/b/" with "txt" inserts at index 4 and becomes "/a/b.txt/".
    auto end = path.ends_with('/') ? path.size() - 1 : path.size();  // before a trailing slash
    std::string suffix = ".";
    suffix += addingPercentEncoding(pathExtension, pathComponentCharacters());
    path.insert(end, suffix);
    return withPath(std::move(path));
}

bool URL::isFileURL() const {
    return parts_.scheme && Base::equalsIgnoringASCIICase(*parts_.scheme, "file");
}

}  // namespace Foundation
