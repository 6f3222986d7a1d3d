/*
 * Splits URI text into components, checks them against character sets, joins them again and
 * resolves references against a base. URLParts::parse cuts from the left, scheme first and
 * fragment last, and uses URLAuthority::parse only as a check, keeping the authority whole.
 * resolving() works on parts already split and builds paths with merge() and
 * removingDotSegments(). The character sets are local statics built on first use, so a set derived
 * from another finds it ready.
 */
#include "Platform/Foundation/URL/URLParts.hpp"

#include <arpa/inet.h>

#include <cctype>

#include "Platform/Foundation/URL/URLAllowedCharacters.hpp"

namespace Foundation {
namespace {

const URLAllowedCharacters& regNameCharacters() {
    static const URLAllowedCharacters set = URLAllowedCharacters::urlUserAllowed();  // unreserved and sub-delims
    return set;
}
const URLAllowedCharacters& userInfoCharacters() {
    static const URLAllowedCharacters set = regNameCharacters().adding(":");
    return set;
}
const URLAllowedCharacters& pathCharacters() {
    static const URLAllowedCharacters set = regNameCharacters().adding(":@/");
    return set;
}
const URLAllowedCharacters& queryCharacters() {
    static const URLAllowedCharacters set = URLAllowedCharacters::urlQueryAllowed();
    return set;
}

bool isHexDigit(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// Every byte allowed by the set, or part of a well-formed %XX escape.
bool isValidComponent(std::string_view text, const URLAllowedCharacters& allowed) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            // Both digits must lie inside the text: "%41" passes, but a final "%4" fails because i
            // + 2 equals the size.
            if (i + 2 >= text.size() || !isHexDigit(text[i + 1]) || !isHexDigit(text[i + 2])) return false;
            i += 2;
        } else if (!allowed.contains(text[i])) {
            return false;
        }
    }
    return true;
}

bool isValidScheme(std::string_view scheme) {
    if (scheme.empty() || !std::isalpha(static_cast<unsigned char>(scheme[0]))) return false;
    for (char c : scheme) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

bool isValidIPLiteral(std::string_view literal) {
    std::string inner(literal.substr(1, literal.size() - 2));
    if (!inner.empty() && (inner[0] == 'v' || inner[0] == 'V')) {
        auto dot = inner.find('.');
        // The form is "v", at least one hexadecimal digit, a dot and at least one more character.
        // In "v1.a" the dot is at index 2; in "v.a" it is at 1, so the literal is refused.
        if (dot == std::string::npos || dot < 2 || dot + 1 == inner.size()) return false;
        for (std::size_t i = 1; i < dot; ++i) {
            if (!isHexDigit(inner[i])) return false;
        }
        return isValidComponent(std::string_view(inner).substr(dot + 1), userInfoCharacters()) &&
               inner.find('%') == std::string::npos;
    }
    in6_addr address;
    // inet_pton needs a terminated string, hence the copy above, and returns 1 only for a valid
    // address; the empty literal "[]" fails here.
    return inet_pton(AF_INET6, inner.c_str(), &address) == 1;
}

bool isValidPort(std::string_view port) {
    // The length limit comes first so that std::stoi stays within int: "65536" fails on its value,
    // "000080" on its length. An empty port is accepted.
    if (port.size() > 5) return false;
    for (char c : port) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return port.empty() || std::stoi(std::string(port)) <= 65535;
}

std::string merge(const URLParts& base, const std::string& referencePath) {
    if (base.authority && base.path.empty()) return "/" + referencePath;
    auto slash = base.path.rfind('/');
    if (slash == std::string::npos) return referencePath;
    // What follows the base's last slash is replaced: "/b/c/d" and "g" give "/b/c/g".
    return base.path.substr(0, slash + 1) + referencePath;
}

void removeLastSegment(std::string& output) {
    auto slash = output.rfind('/');
    // The slash goes with its segment, "/a/b" becoming "/a". Empty output stays empty, so ".."
    // cannot climb above the root.
    output.erase(slash == std::string::npos ? 0 : slash);
}

}  // namespace

std::optional<URLAuthority> URLAuthority::parse(std::string_view authority) {
    URLAuthority out;
    auto at = authority.find('@');
    if (at != std::string_view::npos) {
        auto userInfo = authority.substr(0, at);
        if (!isValidComponent(userInfo, userInfoCharacters())) return std::nullopt;
        // The first colon ends the user and later ones belong to the password: "u:p:q@h" gives "u"
        // and "p:q".
        auto colon = userInfo.find(':');
        out.user = std::string(userInfo.substr(0, colon));
        if (colon != std::string_view::npos) out.password = std::string(userInfo.substr(colon + 1));
        authority.remove_prefix(at + 1);
    }
    std::string_view::size_type hostEnd;
    // A bracketed host ends at its bracket, because the colons inside it must not be taken for the
    // start of a port.
    if (!authority.empty() && authority[0] == '[') {
        auto close = authority.find(']');
        if (close == std::string_view::npos || !isValidIPLiteral(authority.substr(0, close + 1))) return std::nullopt;
        hostEnd = close + 1;
    } else {
        hostEnd = std::min(authority.find(':'), authority.size());
        if (!isValidComponent(authority.substr(0, hostEnd), regNameCharacters())) return std::nullopt;
    }
    out.host = std::string(authority.substr(0, hostEnd));
    auto rest = authority.substr(hostEnd);
    if (!rest.empty()) {
        if (rest[0] != ':' || !isValidPort(rest.substr(1))) return std::nullopt;
        out.port = std::string(rest.substr(1));
    }
    return out;
}

std::string URLAuthority::recomposed() const {
    std::string out;
    // An empty user still writes its "@", so "@h" survives a round trip. The password is written
    // only beside a user, and parse() never sets it alone.
    if (user) {
        out += *user;
        if (password) out += ":" + *password;
        out += "@";
    }
    out += host;
    if (port) out += ":" + *port;
    return out;
}

std::optional<URLParts> URLParts::parse(std::string_view text) {
    URLParts parts;
    auto schemeEnd = text.find_first_of(":/?#");
    // A colon ends a scheme only if it comes before any "/", "?" or "#". So "a/b:c" is a path, but
    // "1a:b" is refused outright because "1a" is no valid scheme.
    if (schemeEnd != std::string_view::npos && text[schemeEnd] == ':') {
        if (!isValidScheme(text.substr(0, schemeEnd))) return std::nullopt;
        parts.scheme = std::string(text.substr(0, schemeEnd));
        text.remove_prefix(schemeEnd + 1);
    }
    if (text.starts_with("//")) {
        text.remove_prefix(2);
        auto end = std::min(text.find_first_of("/?#"), text.size());
        parts.authority = std::string(text.substr(0, end));
        if (!URLAuthority::parse(*parts.authority)) return std::nullopt;
        text.remove_prefix(end);
    }
    auto pathEnd = std::min(text.find_first_of("?#"), text.size());
    parts.path = std::string(text.substr(0, pathEnd));
    text.remove_prefix(pathEnd);
    if (text.starts_with('?')) {
        auto end = std::min(text.find('#'), text.size());
        parts.query = std::string(text.substr(1, end - 1));
        text.remove_prefix(end);
    }
    if (text.starts_with('#')) parts.fragment = std::string(text.substr(1));
    // An absent query or fragment is checked as empty text, which passes. The fragment shares the
    // query's set.
    bool valid = isValidComponent(parts.path, pathCharacters()) &&
                 isValidComponent(parts.query.value_or(""), queryCharacters()) &&
                 isValidComponent(parts.fragment.value_or(""), queryCharacters());
    if (!valid) return std::nullopt;
    return parts;
}

std::string URLParts::recomposed() const {
    std::string out;
    if (scheme) out += *scheme + ":";
    if (authority) out += "//" + *authority;
    out += path;
    if (query) out += "?" + *query;
    if (fragment) out += "#" + *fragment;
    return out;
}

URLParts URLParts::resolving(const URLParts& reference) const {
    URLParts target;
    if (reference.scheme) {
        target = reference;
        target.path = removingDotSegments(reference.path);
        return target;
    }
    if (reference.authority) {
        target.authority = reference.authority;
        target.path = removingDotSegments(reference.path);
        target.query = reference.query;
    } else {
        if (reference.path.empty()) {
            target.path = path;
            target.query = reference.query ? reference.query : query;
        } else {
            // Merging comes before dot removal so that ".." can act on the base's segments:
            // "/b/c/d" and "../g" merge to "/b/c/../g" and end as "/b/g".
            target.path =
                removingDotSegments(reference.path.starts_with('/') ? reference.path : merge(*this, reference.path));
            target.query = reference.query;
        }
        target.authority = authority;
    }
    target.scheme = scheme;
    target.fragment = reference.fragment;
    return target;
}

std::string removingDotSegments(std::string_view path) {
    std::string input(path), output;
    // Each pass shortens the input, so the loop ends. For "/a/b/../c" the output grows to "/a/b",
    // then "/../c" becomes "/c" and takes "/b" back, leaving "/a/c".
    while (!input.empty()) {
        if (input.starts_with("../")) {
            input.erase(0, 3);
        } else if (input.starts_with("./")) {
            input.erase(0, 2);
        } else if (input.starts_with("/./")) {
            input.erase(0, 2);
        } else if (input == "/.") {
            input = "/";
        } else if (input.starts_with("/../")) {
            input.erase(0, 3);
            removeLastSegment(output);
        } else if (input == "/..") {
            input = "/";
            removeLastSegment(output);
        } else if (input == "." || input == "..") {
            input.clear();
        } else {
            // Searching from index 1 keeps a leading slash together with its segment.
            auto end = input.find('/', 1);
            if (end == std::string::npos) end = input.size();
            output += input.substr(0, end);
            input.erase(0, end);
        }
    }
    return output;
}

std::string decodedComponent(const std::string& component) {
    // "a%20b" gives "a b", while "%FF" comes back unchanged because that byte alone is not UTF-8.
    return removingPercentEncoding(component).value_or(component);
}

}  // namespace Foundation
