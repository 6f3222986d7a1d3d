/*
 * Takes URL text apart into fields that stay percent-encoded, lets them be read or replaced, and
 * joins them again. create() leaves splitting and checking to URLParts and URLAuthority; the plain
 * getters decode and the plain setters encode, so the fields can be joined without further
 * escaping. Query items are not stored: they are cut from query_ when read and written back into
 * it as one string. string() refuses combinations that would parse differently when read back, and
 * both url() forms go through it.
 */
#include "Platform/Foundation/URL/URLComponents.hpp"

#include "Platform/Foundation/URL/URLAllowedCharacters.hpp"
#include "Platform/Foundation/URL/URLParts.hpp"

namespace Foundation {
namespace {

std::optional<std::string> decoded(const std::optional<std::string>& component) {
    if (!component) return std::nullopt;
    return decodedComponent(*component);
}

std::optional<std::string> encoded(const std::optional<std::string>& component, const URLAllowedCharacters& allowed) {
    if (!component) return std::nullopt;
    return addingPercentEncoding(*component, allowed);
}

// An escaped "&" cannot end an item, an escaped "=" cannot move the split between name and value,
// and an escaped "+" is not taken for a space by form decoders.
const URLAllowedCharacters& queryItemCharacters() {
    static const URLAllowedCharacters set = URLAllowedCharacters::urlQueryAllowed().removing("&=+");
    return set;
}

}  // namespace

std::optional<URLComponents> URLComponents::create(std::string_view text) {
    auto parts = URLParts::parse(text);
    if (!parts) return std::nullopt;
    URLComponents components;
    components.scheme_ = parts->scheme;
    if (parts->authority) {
        auto authority = *URLAuthority::parse(*parts->authority);  // checked by the parse above
        components.user_ = authority.user;
        components.password_ = authority.password;
        components.host_ = authority.host;
        if (authority.port && !authority.port->empty()) components.port_ = std::stoi(*authority.port);
    }
    components.path_ = parts->path;
    components.query_ = parts->query;
    components.fragment_ = parts->fragment;
    return components;
}

std::optional<URLComponents> URLComponents::create(const URL& url, bool resolvingAgainstBaseURL) {
    return create(resolvingAgainstBaseURL ? url.absoluteString() : url.relativeString());
}

std::optional<std::string> URLComponents::user() const {
    return decoded(user_);
}
std::optional<std::string> URLComponents::password() const {
    return decoded(password_);
}

std::optional<std::string> URLComponents::host() const {
    if (host_ && host_->starts_with('[')) return host_->substr(1, host_->size() - 2);
    return decoded(host_);
}

void URLComponents::setHost(const std::optional<std::string>& host) {
    // A colon outside brackets would read as the start of a port, so "::1" is stored as "[::1]",
    // without escaping.
    if (host && host->find(':') != std::string::npos && !host->starts_with('[')) {
        host_ = "[" + *host + "]";
        return;
    }
    host_ = encoded(host, URLAllowedCharacters::urlHostAllowed());
}

std::string URLComponents::path() const {
    return decodedComponent(path_);
}
void URLComponents::setPath(std::string_view path) {
    path_ = addingPercentEncoding(path, URLAllowedCharacters::urlPathAllowed());
}

std::optional<std::string> URLComponents::query() const {
    return decoded(query_);
}
void URLComponents::setQuery(const std::optional<std::string>& query) {
    query_ = encoded(query, URLAllowedCharacters::urlQueryAllowed());
}

std::optional<std::string> URLComponents::fragment() const {
    return decoded(fragment_);
}
void URLComponents::setFragment(const std::optional<std::string>& fragment) {
    fragment_ = encoded(fragment, URLAllowedCharacters::urlFragmentAllowed());
}

std::optional<std::vector<URLQueryItem>> URLComponents::splitQuery(bool decoding) const {
    if (!query_) return std::nullopt;
    std::vector<URLQueryItem> items;
    // An empty query gives an empty list rather than one item with an empty name; only an absent
    // query gives none.
    if (query_->empty()) return items;
    std::string_view rest = *query_;
    // The query "a=1&b&&c=x=y" gives a with "1", b without a value, an empty name without a value,
    // and c with "x=y". A trailing "&" adds one more empty item.
    while (true) {
        auto end = std::min(rest.find('&'), rest.size());
        std::string_view piece = rest.substr(0, end);
        auto equals = piece.find('=');
        URLQueryItem item{std::string(piece.substr(0, equals)), std::nullopt};
        if (equals != std::string_view::npos) item.value = std::string(piece.substr(equals + 1));
        // Decoding waits until the piece is split, so an escaped separator stays text: "a=1%262"
        // gives the value "1&2".
        if (decoding) {
            item.name = decodedComponent(item.name);
            item.value = decoded(item.value);
        }
        items.push_back(std::move(item));
        if (end == rest.size()) break;
        rest.remove_prefix(end + 1);
    }
    return items;
}

std::optional<std::vector<URLQueryItem>> URLComponents::queryItems() const {
    return splitQuery(true);
}
std::optional<std::vector<URLQueryItem>> URLComponents::percentEncodedQueryItems() const {
    return splitQuery(false);
}

void URLComponents::setQueryItems(const std::optional<std::vector<URLQueryItem>>& items) {
    if (!items) return setPercentEncodedQueryItems(std::nullopt);
    std::vector<URLQueryItem> encodedItems;
    for (const auto& item : *items) {
        encodedItems.push_back(
            {addingPercentEncoding(item.name, queryItemCharacters()), encoded(item.value, queryItemCharacters())});
    }
    setPercentEncodedQueryItems(encodedItems);
}

void URLComponents::setPercentEncodedQueryItems(const std::optional<std::vector<URLQueryItem>>& items) {
    if (!items) {
        query_.reset();
        return;
    }
    // The items are joined as given, with no escaping. A present but empty value keeps its "=", so
    // "a=" differs from "a". An empty list leaves an empty query, which string() writes as a bare
    // "?".
    std::string query;
    for (std::size_t i = 0; i < items->size(); ++i) {
        if (i > 0) query += '&';
        query += (*items)[i].name;
        if ((*items)[i].value) query += "=" + *(*items)[i].value;
    }
    query_ = std::move(query);
}

std::optional<std::string> URLComponents::string() const {
    URLParts parts{scheme_, std::nullopt, path_, query_, fragment_};
    // One of these fields is enough to need an authority; a port of 80 alone is written as
    // "//:80", with an empty host.
    if (host_ || user_ || password_ || port_) {
        // Without a leading slash the path would run on into the host: "//h" and "a" would give
        // "//ha".
        if (!path_.empty() && !path_.starts_with('/')) return std::nullopt;
        URLAuthority authority{user_, password_, host_.value_or(""), std::nullopt};
        if (port_) authority.port = std::to_string(*port_);
        parts.authority = authority.recomposed();
    } else if (path_.starts_with("//")) {
        // With no authority before it, the path "//a/b" would read back as host "a" and path "/b".
        return std::nullopt;
    } else if (!scheme_ && path_.substr(0, path_.find('/')).find(':') != std::string::npos) {
        return std::nullopt;  // the first segment would read as a scheme
    }
    return parts.recomposed();
}

std::optional<URL> URLComponents::url() const {
    auto text = string();
    if (!text) return std::nullopt;
    return URL::create(*text);
}

std::optional<URL> URLComponents::url(const URL& relativeTo) const {
    auto text = string();
    if (!text) return std::nullopt;
    return URL::create(*text, relativeTo);
}

}  // namespace Foundation
