#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Time/Date.hpp"
#include "Platform/Foundation/URL/HTTPHeaderField.hpp"
#include "Platform/Foundation/URL/URL.hpp"
#include "Platform/Foundation/Values/Data.hpp"

namespace Foundation {

class InputStream;

// What a URL session sends: state only, read by the transport.
class PLATFORM_API URLRequest {
public:
    enum class CachePolicy : unsigned {
        useProtocolCachePolicy = 0,
        reloadIgnoringLocalCacheData = 1,
        returnCacheDataElseLoad = 2,
        returnCacheDataDontLoad = 3,
    };
    static constexpr TimeInterval defaultTimeoutInterval = 60;

    URLRequest() = default;
    explicit URLRequest(std::optional<URL> url, CachePolicy cachePolicy = CachePolicy::useProtocolCachePolicy,
                        TimeInterval timeoutInterval = defaultTimeoutInterval)
        : url_(std::move(url)), cachePolicy_(cachePolicy), timeoutInterval_(timeoutInterval) {}

    const std::optional<URL>& url() const { return url_; }
    void setURL(std::optional<URL> url) { url_ = std::move(url); }
    // Any text goes out as the method; none is kept as none.
    const std::optional<std::string>& httpMethod() const { return httpMethod_; }
    void setHTTPMethod(std::optional<std::string> method) { httpMethod_ = std::move(method); }
    CachePolicy cachePolicy() const { return cachePolicy_; }
    void setCachePolicy(CachePolicy policy) { cachePolicy_ = policy; }
    // Seconds the transfer may stay idle before it fails as timed out.
    TimeInterval timeoutInterval() const { return timeoutInterval_; }
    void setTimeoutInterval(TimeInterval seconds) { timeoutInterval_ = seconds; }

    // One field per name, compared without regard to case, in the order first set.
    const HTTPHeaderFields& allHTTPHeaderFields() const { return headerFields_; }
    void setAllHTTPHeaderFields(const HTTPHeaderFields& fields);
    std::optional<std::string> value(std::string_view field) const;
    // Replaces the field of that name, whatever its case; none removes it.
    void setValue(std::optional<std::string> value, std::string_view field);

    // Data and stream exclude each other: setting one clears the other.
    const std::optional<Data>& httpBody() const { return httpBody_; }
    void setHTTPBody(std::optional<Data> body);
    const std::shared_ptr<InputStream>& httpBodyStream() const { return httpBodyStream_; }
    void setHTTPBodyStream(std::shared_ptr<InputStream> stream);

private:
    std::optional<URL> url_;
    std::optional<std::string> httpMethod_ = "GET";
    CachePolicy cachePolicy_ = CachePolicy::useProtocolCachePolicy;
    TimeInterval timeoutInterval_ = defaultTimeoutInterval;
    HTTPHeaderFields headerFields_;
    std::optional<Data> httpBody_;
    std::shared_ptr<InputStream> httpBodyStream_;
};

}  // namespace Foundation
