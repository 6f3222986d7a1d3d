/*
 * Turns a request into options on a libcurl easy handle, gathers the answer through libcurl's
 * callbacks and hands the outcome to the finish function. Construction does the set-up and throws
 * when the request cannot be sent; a short streamed body may then be read ahead before the
 * transfer starts. While it runs, the header and body callbacks fill the state that complete()
 * moves into the response, and they renew the idle clock as they go. libcurl holds raw pointers to
 * this object, its body bytes and its header list, so these must stay in place as long as the
 * handle uses them.
 */
#include "Platform/Foundation/URLSessionTransfer.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "Platform/Base/ASCII.hpp"
#include "Platform/Foundation/HTTPURLResponse.hpp"
#include "Platform/Foundation/URLError.hpp"

namespace Foundation {
namespace {

constexpr std::string_view touched = "a URL session transfer's state";

// Folds libcurl's many results into the session's few error codes. A result not listed, such as an
// abort by a callback, becomes unknown, which is why complete() looks for a stream error before it
// comes here.
URLError::Code codeFor(CURLcode result) {
    switch (result) {
        case CURLE_OPERATION_TIMEDOUT:
            return URLError::Code::timedOut;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return URLError::Code::cannotFindHost;
        case CURLE_COULDNT_CONNECT:
            return URLError::Code::cannotConnectToHost;
        case CURLE_UNSUPPORTED_PROTOCOL:
            return URLError::Code::unsupportedURL;
        case CURLE_URL_MALFORMAT:
            return URLError::Code::badURL;
        case CURLE_TOO_MANY_REDIRECTS:
            return URLError::Code::httpTooManyRedirects;
        case CURLE_GOT_NOTHING:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_PARTIAL_FILE:
            return URLError::Code::networkConnectionLost;
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
            return URLError::Code::badServerResponse;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
            return URLError::Code::secureConnectionFailed;
        default:
            return URLError::Code::unknown;
    }
}

// Any method text goes out, as long as it is a token that cannot break the request line.
bool isToken(std::string_view text) {
    // HTTP gives methods and header names the same token grammar, so the method is tested as the
    // name of a field with an empty value.
    return HTTPHeaderField{std::string(text), ""}.isWellFormed();
}

const URL& checkedURL(const URLRequest& request) {
    if (!request.url()) throw URLError(URLError::Code::badURL);
    const URL& url = *request.url();
    auto scheme = url.scheme().value_or("");
    if (!Base::equalsIgnoringASCIICase(scheme, "http") && !Base::equalsIgnoringASCIICase(scheme, "https")) {
        throw URLError(URLError::Code::unsupportedURL, url);
    }
    if (url.host().value_or("").empty()) throw URLError(URLError::Code::badURL, url);
    return url;
}

// libcurl sends a body it holds in memory together with the header lines when it is smaller than this.
constexpr curl_off_t bodyWithHeaderLinesLimit = 64 * 1024;

// Rounds up, so that a tiny positive interval does not become 0, which libcurl takes as "use the
// default" or "no limit": 0.0004 s gives 1 ms, and 1.5 s gives 1500 ms.
std::chrono::milliseconds milliseconds(TimeInterval seconds) {
    return std::chrono::milliseconds(static_cast<std::int64_t>(std::ceil(seconds * 1000)));
}

// The whole trimmed value must be a number that is not negative: " 42 " gives 42, while "42x",
// "-1", an empty value and one too large for curl_off_t give none. The body then counts as one of
// unknown length.
std::optional<curl_off_t> declaredLength(const URLRequest& request) {
    auto text = request.value("Content-Length");
    if (!text) return std::nullopt;
    auto trimmed = Base::trimmingBlanks(*text);
    curl_off_t length = 0;
    auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), length);
    if (error != std::errc() || end != trimmed.data() + trimmed.size() || length < 0) return std::nullopt;
    return length;
}

}  // namespace

URLSessionTransfer::URLSessionTransfer(const URLRequest& request, const URLSessionConfiguration& configuration,
                                       URLSessionLoop::Finish finish, Handle easy)
    : easy_(std::move(easy)),
      url_(checkedURL(request)),
      idleTimeout_(
          milliseconds(request.timeoutInterval() > 0 ? request.timeoutInterval() : URLRequest::defaultTimeoutInterval)),
      lastActivity_(Clock::now()),
      finish_(std::move(finish)) {
    if (!easy_) throw URLError(URLError::Code::unknown, url_, "cannot make a transfer");
    // A constructor that throws never reaches the destructor, so the header list and an opened
    // body stream are given up here.
    try {
        configure(request, configuration);
    } catch (...) {
        release();
        throw;
    }
}

void URLSessionTransfer::configure(const URLRequest& request, const URLSessionConfiguration& configuration) {
    CURL* easy = easy_.get();
    // libcurl copies string options such as this one, so the temporary text may go at the end of
    // the statement. That does not hold for CURLOPT_POSTFIELDS or CURLOPT_HTTPHEADER further on.
    curl_easy_setopt(easy, CURLOPT_URL, url_.absoluteString().c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirect targets are held to the same two schemes as the first URL, so a server cannot send
    // the transfer on to a file: address, for example.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    // One redirect more than this ends the transfer with CURLE_TOO_MANY_REDIRECTS, which codeFor()
    // reports as httpTooManyRedirects.
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 16L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // every decoding libcurl has, decoded on arrival
    // Keeps libcurl from using signals for its timeouts, which does not work in a process with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    auto idle = std::chrono::duration_cast<std::chrono::milliseconds>(idleTimeout_);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(idle.count()));
    // Limits the transfer as a whole, redirects included, however busy it is. Silence in the
    // middle of a transfer is measured apart from this, through lastActivity_.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                     static_cast<long>(milliseconds(configuration.timeoutIntervalForResource).count()));
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &receiveHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &receiveBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    // Peer and host verification keep libcurl's defaults (on); nothing here turns them off.
    configureMethodAndBody(request);
    // Must come after the body is set up, because it reads body_ and bodyStream_ to decide which
    // lines to add.
    configureHeaders(request);
}

URLSessionTransfer::~URLSessionTransfer() {
    release();
}

// The handle goes first, since it still points to the header list and the body until it is freed.
// Freeing an empty list is harmless, so this also works when the set-up stopped halfway.
void URLSessionTransfer::release() {
    easy_.reset();
    curl_slist_free_all(static_cast<curl_slist*>(headerLines_));
    if (bodyStream_) bodyStream_->close();
}

// Without a body, HEAD uses NOBODY, GET needs no option and a method such as DELETE only replaces
// the method's name. Whatever has a body goes through libcurl's POST, renamed if need be: a PUT is
// a POST with the custom request "PUT". A POST without a body takes this path too and sends zero
// bytes.
void URLSessionTransfer::configureMethodAndBody(const URLRequest& request) {
    std::string method = request.httpMethod().value_or("GET");
    if (!isToken(method)) throw URLError(URLError::Code::badURL, url_, "the method is no token");
    CURL* easy = easy_.get();
    bool hasBody = request.httpBody() || request.httpBodyStream();
    if (method == "HEAD" && !hasBody) {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        return;
    }
    if (!hasBody && method != "POST") {
        if (method != "GET") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
        return;
    }
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    if (method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
    // The stream wins when the request has both a stream and body data.
    if (request.httpBodyStream()) {
        bodyStream_ = request.httpBodyStream();
        bodyStream_->open();
        if (auto error = bodyStream_->streamError()) error->rethrow();
        curl_easy_setopt(easy, CURLOPT_READFUNCTION, &sendBody);
        curl_easy_setopt(easy, CURLOPT_READDATA, this);
        auto length = declaredLength(request);
        // A size of -1 tells libcurl that the length is unknown; configureHeaders() then asks for
        // chunked encoding unless the request names a transfer encoding itself.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, length.value_or(-1));
        // The size set here is the order to readBodyAhead(): a declared length of 65535 is read
        // ahead, while 65536 leaves the buffer empty and goes through sendBody().
        if (length && *length > 0 && *length < bodyWithHeaderLinesLimit) bodyAhead_.resize(*length);
        return;
    }
    // Kept in a member because libcurl stores only the pointer given to CURLOPT_POSTFIELDS and
    // reads the bytes during the transfer.
    body_ = request.httpBody().value_or(Data());
    static const std::uint8_t nothing = 0;  // a null pointer would make libcurl read the body from its callback
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body_->isEmpty() ? &nothing : body_->bytes());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_->count()));
}

void URLSessionTransfer::readBodyAhead() {
    onNetworkThread_.check(touched);
    if (bodyAhead_.empty()) return;
    std::size_t filled = 0;
    // A read may return less than asked for, so it is repeated until the buffer is full or the
    // stream ends or fails.
    while (filled < bodyAhead_.size()) {
        auto read = bodyStream_->read(bodyAhead_.data() + filled, bodyAhead_.size() - filled);
        if (read <= 0) break;
        filled += static_cast<std::size_t>(read);
    }
    if (filled < bodyAhead_.size()) {
        // Short or failed: the callback hands over what was read, then the stream tells its end or error again.
        bodyAhead_.resize(filled);
        return;
    }
    // With this pointer set libcurl no longer asks sendBody() for the body. The buffer must not be
    // resized from here on, since the bytes are not copied.
    curl_easy_setopt(easy_.get(), CURLOPT_POSTFIELDS, bodyAhead_.data());
}

void URLSessionTransfer::configureHeaders(const URLRequest& request) {
    for (const auto& field : request.allHTTPHeaderFields()) {
        if (!field.isWellFormed()) throw URLError(URLError::Code::badURL, url_, "a header field is malformed");
        if (field.hasName("Content-Length")) continue;  // libcurl writes the body's own
        // libcurl's notation for a header without a value is "Name;", because "Name:" would remove
        // the line instead.
        addHeaderLine(field.value.empty() ? field.name + ";" : field.name + ": " + field.value);
    }
    // "Name:" takes out a line libcurl would add by itself.
    if (!request.value("Expect")) addHeaderLine("Expect:");
    bool hasBody = body_ || bodyStream_;
    // A POST would otherwise be labelled as form data by libcurl. An empty body counts here as
    // well, since body_ is set even when it holds no bytes.
    if (hasBody && !request.value("Content-Type")) addHeaderLine("Content-Type:");
    if (bodyStream_ && !declaredLength(request) && !request.value("Transfer-Encoding")) {
        addHeaderLine("Transfer-Encoding: chunked");
    }
    curl_easy_setopt(easy_.get(), CURLOPT_HTTPHEADER, headerLines_);
}

void URLSessionTransfer::addHeaderLine(const std::string& line) {
    headerLines_ = curl_slist_append(static_cast<curl_slist*>(headerLines_), line.c_str());
}

std::size_t URLSessionTransfer::receiveHeader(char* bytes, std::size_t size, std::size_t count, void* transfer) {
    auto self = static_cast<URLSessionTransfer*>(transfer);
    self->onNetworkThread_.check(touched);
    // Traffic in either direction pushes the idle deadline back; the body callbacks do the same.
    self->lastActivity_ = Clock::now();
    std::string_view line(bytes, size * count);
    while (line.ends_with('\n') || line.ends_with('\r')) line.remove_suffix(1);
    self->takeHeaderLine(line);
    // Any other count than the one received would make libcurl end the transfer with an error.
    return size * count;
}

// Each status line starts a new block (a redirect, an interim answer, a proxy's): only the last block counts.
void URLSessionTransfer::takeHeaderLine(std::string_view line) {
    if (line.starts_with("HTTP/")) {
        // "HTTP/1.1 200 OK" leaves "HTTP/1.1"; the status itself is asked of libcurl in
        // complete(). Body bytes are dropped along with the fields, so that the text of a redirect
        // page does not end up in front of the final body.
        httpVersion_ = std::string(line.substr(0, line.find(' ')));
        receivedHeaders_.clear();
        received_ = Data();
        return;
    }
    if (line.empty()) return;
    // A line that begins with a blank continues the value of the field before it and is joined to
    // it by one space.
    if ((line[0] == ' ' || line[0] == '\t') && !receivedHeaders_.empty()) {
        receivedHeaders_.back().value.append(" ").append(Base::trimmingBlanks(line));
        return;
    }
    auto colon = line.find(':');
    if (colon == std::string_view::npos) return;
    HTTPHeaderField field{std::string(line.substr(0, colon)),
                          std::string(Base::trimmingBlanks(line.substr(colon + 1)))};
    if (field.isWellFormed()) receivedHeaders_.push_back(std::move(field));
}

std::size_t URLSessionTransfer::receiveBody(char* bytes, std::size_t size, std::size_t count, void* transfer) {
    auto self = static_cast<URLSessionTransfer*>(transfer);
    self->onNetworkThread_.check(touched);
    self->lastActivity_ = Clock::now();
    self->received_.append(bytes, size * count);
    return size * count;
}

// Hands over what was read ahead first and then goes on with the stream, so the order of the bytes
// is kept when reading ahead fell short. Returning 0 tells libcurl that the body has ended.
std::size_t URLSessionTransfer::sendBody(char* buffer, std::size_t size, std::size_t count, void* transfer) {
    auto self = static_cast<URLSessionTransfer*>(transfer);
    self->onNetworkThread_.check(touched);
    self->lastActivity_ = Clock::now();
    if (self->bodyAheadSent_ < self->bodyAhead_.size()) {
        auto part = std::min(size * count, self->bodyAhead_.size() - self->bodyAheadSent_);
        std::memcpy(buffer, self->bodyAhead_.data() + self->bodyAheadSent_, part);
        self->bodyAheadSent_ += part;
        return part;
    }
    auto read = self->bodyStream_->read(reinterpret_cast<std::uint8_t*>(buffer), size * count);
    // libcurl then ends with CURLE_ABORTED_BY_CALLBACK, which complete() swaps for the stream's
    // own error.
    if (read < 0) return CURL_READFUNC_ABORT;
    return static_cast<std::size_t>(read);
}

void URLSessionTransfer::complete(int resultCode) {
    onNetworkThread_.check(touched);
    auto result = static_cast<CURLcode>(resultCode);
    if (result == CURLE_ABORTED_BY_CALLBACK && bodyStream_ && bodyStream_->streamError()) {
        return fail(*bodyStream_->streamError());
    }
    // An HTTP status such as 404 is no failure here: libcurl reports CURLE_OK and the caller gets
    // a response with that status.
    if (result != CURLE_OK) return fail(URLError(codeFor(result), url_, curl_easy_strerror(result)));
    long status = 0;
    char* effective = nullptr;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(easy_.get(), CURLINFO_EFFECTIVE_URL, &effective);
    // Without a redirect the request's own URL needs no parsing again.
    auto address = !effective                           ? url_
                   : url_.absoluteString() == effective ? url_.absoluteURL()
                                                        : URL::create(effective).value_or(url_);
    // Moves the gathered fields out, so this can be done only once per transfer.
    auto response = HTTPURLResponse::create(std::move(address), static_cast<int>(status), std::move(httpVersion_),
                                            std::move(receivedHeaders_));
    if (!response) return fail(URLError(URLError::Code::badServerResponse, url_));
    finish_(std::move(received_), std::move(response), std::nullopt);
}

void URLSessionTransfer::cancel() {
    fail(URLError(URLError::Code::cancelled, url_));
}

void URLSessionTransfer::timeOut() {
    fail(URLError(URLError::Code::timedOut, url_, "idle for longer than the request's timeout"));
}

// Failures reach the finish function without data or response, even if part of the body had
// arrived; success in complete() passes no error.
void URLSessionTransfer::fail(const Base::AnyError& error) {
    onNetworkThread_.check(touched);
    finish_(std::nullopt, nullptr, error);
}

}  // namespace Foundation
