#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/URL/URL.hpp"
#include "Platform/Foundation/URL/URLRequest.hpp"
#include "TevoKit/Sources/HTTP/HTTPBody.hpp"
#include "TevoKit/Sources/HTTP/HTTPHeader.hpp"
#include "TevoKit/Sources/HTTP/HTTPMethod.hpp"
#include "TevoKit/Sources/HTTP/HTTPParameter.hpp"

namespace TevoKit {

// One request as operations build it and behaviours change it. Headers and parameters are kept one per
// key compared without regard to case, each in the case it was given, which is the case sent. Copies share
// their body. The URL may be relative until a base is applied.
class TEVOKIT_API HTTPRequest {
public:
    HTTPMethod method;
    Foundation::URL url;

    // Of headers or parameters whose keys differ only in case, the last one given is kept.
    HTTPRequest(HTTPMethod method, Foundation::URL url, const std::vector<HTTPHeader>& headers,
                const std::vector<HTTPParameter>& parameters, HTTPBody body);
    // The request a platform request describes, its URL kept whole (its query is not taken apart into
    // parameters, so converting back never doubles it); none without a method or a URL. A body stream is
    // read into memory when the body is first made; a read error makes that making throw.
    static std::optional<HTTPRequest> create(const Foundation::URLRequest& urlRequest);

    const HTTPBody& body() const { return body_; }
    // Drops a stored "Content-Length": the new body gives its own.
    void setBody(HTTPBody body);

    // The stored headers in the order of their lower-cased keys, then the body's "Content-Length" when the
    // body knows its length; makes the body.
    std::vector<HTTPHeader> headers() const;
    std::vector<HTTPParameter> parameters() const;
    // Whether headers() holds the key, compared without regard to case; makes the body only for
    // "Content-Length" when no such header is stored.
    bool hasHeader(const HTTPHeaderKey& key) const;
    // Replaces whatever is stored under the same key, compared without regard to case.
    void addHeader(HTTPHeader header);
    void addParameter(HTTPParameter parameter);

    // A curl command line that sends this request, every argument quoted for a POSIX shell; it shows header
    // values and the body in the clear. Makes the body.
    std::string cURL() const;

private:
    HTTPBody body_;
    std::map<std::string, HTTPHeader> headers_;
    std::map<std::string, HTTPParameter> parameters_;
};

// The URL the request addresses: its URL without user, password and fragment, its query followed by the
// valued parameters sorted by key as written, each key and value percent-encoded so that it can add no
// other parameter. Throws HTTPError::malformedUrl when that makes no URL.
TEVOKIT_API Foundation::URL makeURL(const HTTPRequest& httpRequest);

// The platform request the transport sends: protocol-default caching, a 60-second timeout, the valued
// headers set in key order, and the body's stream. Throws what making the body or the URL throws.
TEVOKIT_API Foundation::URLRequest makeURLRequest(const HTTPRequest& httpRequest);

}  // namespace TevoKit
