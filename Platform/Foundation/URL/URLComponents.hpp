#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/URL/URL.hpp"
#include "Platform/Foundation/URL/URLQueryItem.hpp"

namespace Foundation {

// A URL taken apart into settable components. Each is kept percent-encoded; the plain accessors
// decode on reading and encode with the component's allowed set on writing.
class PLATFORM_API URLComponents {
public:
    URLComponents() = default;
    static std::optional<URLComponents> create(std::string_view text);
    // With resolvingAgainstBaseURL, the components of the URL resolved against its base; else of the reference.
    static std::optional<URLComponents> create(const URL& url, bool resolvingAgainstBaseURL);

    const std::optional<std::string>& scheme() const { return scheme_; }
    void setScheme(std::optional<std::string> scheme) { scheme_ = std::move(scheme); }
    std::optional<std::string> user() const;
    std::optional<std::string> password() const;
    // Decoded; an IP literal without its brackets.
    std::optional<std::string> host() const;
    // An IPv6 address is put in brackets.
    void setHost(const std::optional<std::string>& host);
    const std::optional<std::string>& percentEncodedHost() const { return host_; }
    void setPercentEncodedHost(std::optional<std::string> host) { host_ = std::move(host); }
    const std::optional<int>& port() const { return port_; }
    void setPort(std::optional<int> port) { port_ = port; }

    // Decoded; unlike URL::path(), a trailing slash stays.
    std::string path() const;
    void setPath(std::string_view path);
    const std::string& percentEncodedPath() const { return path_; }
    void setPercentEncodedPath(std::string path) { path_ = std::move(path); }

    std::optional<std::string> query() const;
    void setQuery(const std::optional<std::string>& query);
    const std::optional<std::string>& percentEncodedQuery() const { return query_; }
    void setPercentEncodedQuery(std::optional<std::string> query) { query_ = std::move(query); }
    // Split at "&", each item at its first "="; names and values decoded, "+" left as it is.
    std::optional<std::vector<URLQueryItem>> queryItems() const;
    // Names and values are encoded so that they can add no item: "&", "=" and "+" are escaped too.
    void setQueryItems(const std::optional<std::vector<URLQueryItem>>& items);
    std::optional<std::vector<URLQueryItem>> percentEncodedQueryItems() const;
    void setPercentEncodedQueryItems(const std::optional<std::vector<URLQueryItem>>& items);

    std::optional<std::string> fragment() const;
    void setFragment(const std::optional<std::string>& fragment);

    // The text of the components; none when they cannot form a URL (a relative path beside a host ...).
    std::optional<std::string> string() const;
    std::optional<URL> url() const;
    std::optional<URL> url(const URL& relativeTo) const;

    bool operator==(const URLComponents&) const = default;

private:
    std::optional<std::vector<URLQueryItem>> splitQuery(bool decoding) const;

    std::optional<std::string> scheme_;
    std::optional<std::string> user_;
    std::optional<std::string> password_;
    std::optional<std::string> host_;
    std::optional<int> port_;
    std::string path_;
    std::optional<std::string> query_;
    std::optional<std::string> fragment_;
};

}  // namespace Foundation
