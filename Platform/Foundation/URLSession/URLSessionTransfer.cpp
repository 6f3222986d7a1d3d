#include "Platform/Foundation/URLSession/URLSessionTransfer.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "Platform/Base/ASCII.hpp"
#include "Platform/Foundation/URL/HTTPURLResponse.hpp"
#include "Platform/Foundation/URL/URLError.hpp"

namespace Foundation {
namespace {

constexpr std::string_view touched = "a URL session transfer's state";

URLError::Code codeFor(CURLcode result) {
    switch (result) {
        case CURLE_OPERATION_TIMEDOUT:
            return URLError::Code::timedOut;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return URLError::Code::cannotFindHost;
        case CURLE_COULDNT_CONNECT:
            return URLError::Code::cannotConnectToHost;
        case CURLE_URL_MALFORMAT:
            return URLError::Code::badURL;
        case CURLE_GOT_NOTHING:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_PARTIAL_FILE:
            return URLError::Code::networkConnectionLost;
        // The schemes are checked before a request goes out, so libcurl refuses a protocol only for an answer
        // that has no status line. Out of memory is what it reports for a header line over its limit.
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_OUT_OF_MEMORY:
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
constexpr int maximumRedirects = 16;
// What describes a body, dropped with the body when a redirect turns the request into a GET.
constexpr std::string_view bodyHeaderNames[] = {"Content-Type",     "Content-Length",   "Content-Encoding",
                                                "Content-Language", "Content-Location", "Transfer-Encoding"};

std::chrono::milliseconds milliseconds(TimeInterval seconds) {
    return std::chrono::milliseconds(static_cast<std::int64_t>(std::ceil(seconds * 1000)));
}

std::optional<curl_off_t> declaredLength(const URLRequest& request) {
    auto text = request.value("Content-Length");
    if (!text) return std::nullopt;
    auto trimmed = Base::trimmingBlanks(*text);
    curl_off_t length = 0;
    auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), length);
    if (error != std::errc() || end != trimmed.data() + trimmed.size() || length < 0) return std::nullopt;
    return length;
}

bool isRedirectStatus(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The answer's status and the URL its Location header names (null without one).
struct Redirect {
    long status = 0;
    char* location = nullptr;  // libcurl's own
};
Redirect redirectOf(CURL* easy) {
    Redirect redirect;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &redirect.status);
    curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &redirect.location);
    return redirect;
}

int defaultPort(const URL& url) {
    return Base::equalsIgnoringASCIICase(url.scheme().value_or(""), "https") ? 443 : 80;
}

bool isSameOrigin(const URL& a, const URL& b) {
    return Base::equalsIgnoringASCIICase(a.scheme().value_or(""), b.scheme().value_or("")) &&
           Base::equalsIgnoringASCIICase(a.host().value_or(""), b.host().value_or("")) &&
           a.port().value_or(defaultPort(a)) == b.port().value_or(defaultPort(b));
}

// The request a redirect asks for. After 303 every method but HEAD becomes GET without a body, after 301 and
// 302 only POST does; 307 and 308 keep method and body. Credentials go to the origin that was asked only.
URLRequest redirected(URLRequest request, long status, URL location) {
    std::string method = request.httpMethod().value_or("GET");
    if ((status == 303 && method != "HEAD") || ((status == 301 || status == 302) && method == "POST")) {
        request.setHTTPMethod("GET");
        request.setHTTPBody(std::nullopt);
        request.setHTTPBodyStream(nullptr);
        for (auto name : bodyHeaderNames) request.setValue(std::nullopt, name);
    }
    if (!isSameOrigin(*request.url(), location)) {
        request.setValue(std::nullopt, "Authorization");
        request.setValue(std::nullopt, "Cookie");
    }
    request.setURL(std::move(location));
    return request;
}

}  // namespace

URLSessionTransfer::URLSessionTransfer(const URLRequest& request, const URLSessionConfiguration& configuration,
                                       URLSessionLoop::Finish finish, Handle easy)
    : easy_(std::move(easy)),
      request_(request),
      url_(checkedURL(request)),
      idleTimeout_(
          milliseconds(request.timeoutInterval() > 0 ? request.timeoutInterval() : URLRequest::defaultTimeoutInterval)),
      lastActivity_(Clock::now()),
      resourceDeadline_(lastActivity_ + milliseconds(configuration.timeoutIntervalForResource)),
      maximumResponseSize_(configuration.maximumResponseSize),
      finish_(std::move(finish)) {
    if (!easy_) throw URLError(URLError::Code::unknown, url_, "cannot make a transfer");
    try {
        configure();
    } catch (...) {
        release();
        throw;
    }
}

void URLSessionTransfer::configureHandle(void* handle, const URLSessionConfiguration& configuration) {
    CURL* easy = static_cast<CURL*>(handle);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // every decoding libcurl has, decoded on arrival
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &receiveHeader);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &receiveBody);
    // A declared length past the bound fails before the body is read; receiveBody bounds the rest.
    if (configuration.maximumResponseSize) {
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(*configuration.maximumResponseSize));
    }
    // Peer and host verification keep libcurl's defaults (on); nothing here turns them off.
}

// Redirects are followed here rather than by libcurl, which keeps a custom method such as DELETE on every hop.
// Every option a request may change is set each time, so that nothing of an earlier request stays on the handle.
void URLSessionTransfer::configure() {
    CURL* easy = easy_.get();
    curl_easy_setopt(easy, CURLOPT_URL, url_.absoluteString().c_str());
    auto idle = std::chrono::duration_cast<std::chrono::milliseconds>(idleTimeout_);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(idle.count()));
    // What is left of the whole transfer's time, a redirect chain included; 0 would mean no limit.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(resourceDeadline_ - Clock::now());
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max<long>(1, static_cast<long>(left.count())));
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    configureMethodAndBody();
    configureHeaders();
}

URLSessionTransfer::~URLSessionTransfer() {
    release();
}

void URLSessionTransfer::release() {
    easy_.reset();
    curl_slist_free_all(static_cast<curl_slist*>(headerLines_));
    if (bodyStream_) bodyStream_->close();
}

void URLSessionTransfer::configureMethodAndBody() {
    const URLRequest& request = request_;
    std::string method = request.httpMethod().value_or("GET");
    if (!isToken(method)) throw URLError(URLError::Code::badURL, url_, "the method is no token");
    CURL* easy = easy_.get();
    body_.reset();
    if (bodyStream_ && bodyStream_ != request.httpBodyStream()) {
        // A redirect dropped the body.
        bodyStream_->close();
        bodyStream_.reset();
        streamed_.clear();
    }
    bool hasBody = request.httpBody() || request.httpBodyStream();
    readAhead_ = 0;
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, nullptr);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t{-1});
    // libcurl reads and rewinds through these only for a streamed body: with them set it would try to
    // rewind a body in memory through them too when it sends it again.
    curl_easy_setopt(easy, CURLOPT_READFUNCTION, nullptr);
    curl_easy_setopt(easy, CURLOPT_SEEKFUNCTION, nullptr);
    if (method == "HEAD" && !hasBody) {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, nullptr);
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        return;
    }
    if (!hasBody && method != "POST") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method == "GET" ? nullptr : method.c_str());
        return;
    }
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method == "POST" ? nullptr : method.c_str());
    if (request.httpBodyStream()) {
        if (!bodyStream_) {
            bodyStream_ = request.httpBodyStream();
            bodyStream_->open();
            if (auto error = bodyStream_->streamError()) error->rethrow();
        }
        streamSent_ = 0;  // a later hop sends the kept bytes again, then reads on
        curl_easy_setopt(easy, CURLOPT_READFUNCTION, &sendBody);
        curl_easy_setopt(easy, CURLOPT_READDATA, this);
        curl_easy_setopt(easy, CURLOPT_SEEKFUNCTION, &seekBody);
        curl_easy_setopt(easy, CURLOPT_SEEKDATA, this);
        auto length = declaredLength(request);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, length.value_or(-1));
        // Bytes in memory of the declared length go out from where they are, on every hop.
        if (auto whole = bodyStream_->data();
            whole && !whole->isEmpty() && length == static_cast<curl_off_t>(whole->count())) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, whole->bytes());
            return;
        }
        if (length && *length > 0 && *length < bodyWithHeaderLinesLimit) readAhead_ = static_cast<std::size_t>(*length);
        return;
    }
    body_ = request.httpBody().value_or(Data());
    static const std::uint8_t nothing = 0;  // a null pointer would make libcurl read the body from its callback
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body_->isEmpty() ? &nothing : body_->bytes());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_->count()));
}

void URLSessionTransfer::readBodyAhead() {
    onNetworkThread_.check(touched);
    if (readAhead_ == 0) return;
    streamed_.resize(readAhead_);
    std::size_t filled = 0;
    while (filled < streamed_.size()) {
        auto read = bodyStream_->read(streamed_.data() + filled, streamed_.size() - filled);
        if (read <= 0) break;
        filled += static_cast<std::size_t>(read);
    }
    if (filled < streamed_.size()) {
        // Short or failed: the callback hands over what was read, then the stream tells its end or error again.
        streamed_.resize(filled);
        return;
    }
    curl_easy_setopt(easy_.get(), CURLOPT_POSTFIELDS, streamed_.data());
}

void URLSessionTransfer::configureHeaders() {
    const URLRequest& request = request_;
    for (const auto& field : request.allHTTPHeaderFields()) {
        if (!field.isWellFormed()) throw URLError(URLError::Code::badURL, url_, "a header field is malformed");
        if (field.hasName("Content-Length")) continue;  // libcurl writes the body's own
        addHeaderLine(field.value.empty() ? field.name + ";" : field.name + ": " + field.value);
    }
    // "Name:" takes out a line libcurl would add by itself.
    if (!request.value("Expect")) addHeaderLine("Expect:");
    bool hasBody = body_ || bodyStream_;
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
    self->lastActivity_ = Clock::now();
    std::string_view line(bytes, size * count);
    while (line.ends_with('\n') || line.ends_with('\r')) line.remove_suffix(1);
    self->takeHeaderLine(line);
    return size * count;
}

// Each status line starts a new block (a redirect, an interim answer, a proxy's): only the last block counts.
void URLSessionTransfer::takeHeaderLine(std::string_view line) {
    if (line.starts_with("HTTP/")) {
        httpVersion_ = std::string(line.substr(0, line.find(' ')));
        receivedHeaders_.clear();
        received_ = Data();
        return;
    }
    if (line.empty()) return;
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
    if (self->maximumResponseSize_ && self->received_.count() + size * count > *self->maximumResponseSize_) {
        self->tooLarge_ = true;
        return 0;  // libcurl stops the transfer
    }
    self->received_.append(bytes, size * count);
    return size * count;
}

std::size_t URLSessionTransfer::sendBody(char* buffer, std::size_t size, std::size_t count, void* transfer) {
    auto self = static_cast<URLSessionTransfer*>(transfer);
    self->onNetworkThread_.check(touched);
    self->lastActivity_ = Clock::now();
    auto& kept = self->streamed_;
    if (self->streamSent_ < kept.size()) {
        auto part = std::min(size * count, kept.size() - self->streamSent_);
        std::memcpy(buffer, kept.data() + self->streamSent_, part);
        self->streamSent_ += part;
        return part;
    }
    auto read = self->bodyStream_->read(reinterpret_cast<std::uint8_t*>(buffer), size * count);
    if (read < 0) return CURL_READFUNC_ABORT;
    kept.insert(kept.end(), buffer, buffer + read);
    self->streamSent_ = kept.size();
    return static_cast<std::size_t>(read);
}

// libcurl goes back to the start of the body to send it again; every byte handed over so far is kept.
int URLSessionTransfer::seekBody(void* transfer, std::int64_t offset, int origin) {
    auto self = static_cast<URLSessionTransfer*>(transfer);
    if (origin != SEEK_SET || offset < 0 || static_cast<std::uint64_t>(offset) > self->streamed_.size()) {
        return CURL_SEEKFUNC_CANTSEEK;
    }
    self->streamSent_ = static_cast<std::size_t>(offset);
    return CURL_SEEKFUNC_OK;
}

bool URLSessionTransfer::isRedirect(int resultCode) const {
    if (static_cast<CURLcode>(resultCode) != CURLE_OK) return false;
    auto [status, location] = redirectOf(easy_.get());
    return isRedirectStatus(status) && location;
}

bool URLSessionTransfer::follow() {
    auto [status, location] = redirectOf(easy_.get());
    auto next = location ? URL::create(location) : std::nullopt;
    if (++redirects_ > maximumRedirects) {
        fail(URLError(URLError::Code::httpTooManyRedirects, url_));
        return false;
    }
    if (!next) {
        fail(URLError(URLError::Code::badServerResponse, url_, "the redirect's location is no URL"));
        return false;
    }
    try {
        request_ = redirected(std::move(request_), status, std::move(*next));
        url_ = checkedURL(request_);
        curl_slist_free_all(static_cast<curl_slist*>(headerLines_));
        headerLines_ = nullptr;
        configure();
    } catch (...) {
        fail(Base::AnyError::current());
        return false;
    }
    return true;
}

void URLSessionTransfer::complete(int resultCode) {
    onNetworkThread_.check(touched);
    auto result = static_cast<CURLcode>(resultCode);
    if (result == CURLE_ABORTED_BY_CALLBACK && bodyStream_ && bodyStream_->streamError()) {
        return fail(*bodyStream_->streamError());
    }
    if (result == CURLE_FILESIZE_EXCEEDED || (result == CURLE_WRITE_ERROR && tooLarge_)) {
        return fail(URLError(URLError::Code::dataLengthExceedsMaximum, url_));
    }
    if (result != CURLE_OK) return fail(URLError(codeFor(result), url_, curl_easy_strerror(result)));
    long status = 0;
    char* effective = nullptr;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(easy_.get(), CURLINFO_EFFECTIVE_URL, &effective);
    // Without a redirect the request's own URL needs no parsing again.
    auto address = !effective                           ? url_
                   : url_.absoluteString() == effective ? (url_.baseURL() ? url_.absoluteURL() : url_)
                                                        : URL::create(effective).value_or(url_);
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

void URLSessionTransfer::fail(const Base::AnyError& error) {
    onNetworkThread_.check(touched);
    finish_(std::nullopt, nullptr, error);
}

}  // namespace Foundation
