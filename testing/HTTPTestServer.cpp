#include "testing/HTTPTestServer.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

#include "Platform/Base/ASCII.hpp"

namespace Testing {
namespace {

constexpr std::size_t maximumHeadSize = 64 * 1024;
constexpr std::size_t maximumBodySize = 64 * 1024 * 1024;

std::string_view reasonPhrase(int status) {
    switch (status) {
        case 100:
            return "Continue";
        case 200:
            return "OK";
        case 201:
            return "Created";
        case 204:
            return "No Content";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 303:
            return "See Other";
        case 304:
            return "Not Modified";
        case 307:
            return "Temporary Redirect";
        case 308:
            return "Permanent Redirect";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}

bool sendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

bool contains(const std::optional<std::string>& value, std::string_view word) {
    return value && Base::asciiLowercased(*value).find(word) != std::string::npos;
}

// Buffered reads off one connection.
class WireReader {
public:
    explicit WireReader(int socket) : socket_(socket) {}

    // The request line and header lines, without the blank line that ends them.
    std::optional<std::string> readHead() { return readUntil("\r\n\r\n", maximumHeadSize); }
    std::optional<std::string> readLine() { return readUntil("\r\n", maximumHeadSize); }

    std::optional<std::string> read(std::size_t count) {
        while (buffer_.size() < count) {
            if (!fill()) return std::nullopt;
        }
        std::string out = buffer_.substr(0, count);
        buffer_.erase(0, count);
        return out;
    }

private:
    std::optional<std::string> readUntil(std::string_view end, std::size_t limit) {
        std::size_t found;
        while ((found = buffer_.find(end)) == std::string::npos) {
            if (buffer_.size() > limit || !fill()) return std::nullopt;
        }
        std::string out = buffer_.substr(0, found);
        buffer_.erase(0, found + end.size());
        return out;
    }

    bool fill() {
        char chunk[16 * 1024];
        ssize_t count = ::recv(socket_, chunk, sizeof chunk, 0);
        if (count <= 0) return false;
        buffer_.append(chunk, static_cast<std::size_t>(count));
        return true;
    }

    int socket_;
    std::string buffer_;
};

// Fills method, path, query and headers from the head; false when it is no HTTP/1.x request.
bool parseHead(const std::string& head, HTTPTestRequest& request, std::string& version) {
    std::size_t lineEnd = std::min(head.find("\r\n"), head.size());
    std::string_view requestLine = std::string_view(head).substr(0, lineEnd);
    auto firstBlank = requestLine.find(' '), lastBlank = requestLine.rfind(' ');
    if (firstBlank == std::string_view::npos || firstBlank == lastBlank) return false;
    request.method = std::string(requestLine.substr(0, firstBlank));
    std::string_view target = requestLine.substr(firstBlank + 1, lastBlank - firstBlank - 1);
    version = std::string(requestLine.substr(lastBlank + 1));
    if (!version.starts_with("HTTP/1.")) return false;
    auto question = target.find('?');
    request.path = std::string(target.substr(0, question));
    if (question != std::string_view::npos) request.query = std::string(target.substr(question + 1));

    std::string_view rest = std::string_view(head).substr(std::min(lineEnd + 2, head.size()));
    while (!rest.empty()) {
        auto end = std::min(rest.find("\r\n"), rest.size());
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 2, rest.size()));
        auto colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0) return false;
        request.headers.push_back(
            {std::string(line.substr(0, colon)), std::string(Base::trimmingBlanks(line.substr(colon + 1)))});
    }
    return true;
}

std::optional<std::string> readChunkedBody(WireReader& reader) {
    std::string body;
    while (true) {
        auto sizeLine = reader.readLine();
        if (!sizeLine) return std::nullopt;
        std::size_t size = 0;
        try {
            size = std::stoul(sizeLine->substr(0, sizeLine->find(';')), nullptr, 16);
        } catch (const std::exception&) {
            return std::nullopt;
        }
        if (size == 0) break;
        if (body.size() + size > maximumBodySize) return std::nullopt;
        auto chunk = reader.read(size);
        if (!chunk || !reader.readLine()) return std::nullopt;
        body += *chunk;
    }
    while (auto trailer = reader.readLine()) {
        if (trailer->empty()) break;
    }
    return body;
}

std::optional<std::string> readBody(WireReader& reader, const HTTPTestRequest& request) {
    if (contains(request.header("Transfer-Encoding"), "chunked")) return readChunkedBody(reader);
    auto length = request.header("Content-Length");
    if (!length) return "";
    try {
        std::size_t count = std::stoul(*length);
        if (count > maximumBodySize) return std::nullopt;
        return reader.read(count);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string wireForm(const HTTPTestAnswer& answer, const HTTPTestRequest& request) {
    bool bodiless = answer.status < 200 || answer.status == 204 || answer.status == 304;
    std::string out = "HTTP/1.1 ";
    out.append(std::to_string(answer.status)).append(" ").append(reasonPhrase(answer.status)).append("\r\n");
    bool framed = false;
    for (const auto& field : answer.headers) {
        out += field.name + ": " + field.value + "\r\n";
        framed = framed || field.hasName("Content-Length") || field.hasName("Transfer-Encoding");
    }
    if (!framed && !bodiless) out.append("Content-Length: ").append(std::to_string(answer.body.size())).append("\r\n");
    out += "\r\n";
    if (!bodiless && request.method != "HEAD")
        out += answer.body.substr(0, answer.bodyBytesSent.value_or(std::string::npos));
    return out;
}

}  // namespace

std::optional<std::string> HTTPTestRequest::header(std::string_view name) const {
    for (const auto& field : headers) {
        if (field.hasName(name)) return field.value;
    }
    return std::nullopt;
}

HTTPTestServer::HTTPTestServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, SOMAXCONN) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (listener_ >= 0) ::close(listener_);
        throw std::runtime_error("the test server cannot listen on 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
    wakeUp_ = ::eventfd(0, EFD_CLOEXEC);
    fallback_ = [](const HTTPTestRequest&) { return HTTPTestAnswer{.status = 404}; };
    acceptor_ = std::thread([this] { acceptLoop(); });
}

HTTPTestServer::~HTTPTestServer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        for (auto& connection : connections_) {
            if (connection.socket >= 0) ::shutdown(connection.socket, SHUT_RDWR);
        }
    }
    changed_.notify_all();
    std::uint64_t one = 1;
    [[maybe_unused]] auto written = ::write(wakeUp_, &one, sizeof one);
    acceptor_.join();
    for (auto& connection : connections_) connection.thread.join();
    ::close(listener_);
    ::close(wakeUp_);
}

Foundation::URL HTTPTestServer::baseURL() const {
    return url("");
}

Foundation::URL HTTPTestServer::url(std::string_view pathAndQuery) const {
    std::string text = "http://127.0.0.1:";
    text.append(std::to_string(port_)).append(pathAndQuery);
    auto made = Foundation::URL::create(text);
    if (!made) throw std::invalid_argument("not a URL: " + text);
    return *made;
}

void HTTPTestServer::answer(const std::string& method, const std::string& path, HTTPTestAnswer answer) {
    this->answer(method, path, [answer](const HTTPTestRequest&) { return answer; });
}

void HTTPTestServer::answer(const std::string& method, const std::string& path, Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_[{method, path}] = std::move(handler);
}

void HTTPTestServer::setFallback(Handler handler) {
    std::lock_guard lock(mutex_);
    fallback_ = std::move(handler);
}

std::vector<HTTPTestRequest> HTTPTestServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

bool HTTPTestServer::waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

HTTPTestServer::Handler HTTPTestServer::handlerFor(const HTTPTestRequest& request) const {
    std::lock_guard lock(mutex_);
    auto found = handlers_.find({request.method, request.path});
    return found == handlers_.end() ? fallback_ : found->second;
}

void HTTPTestServer::acceptLoop() {
    while (true) {
        pollfd watched[] = {{listener_, POLLIN, 0}, {wakeUp_, POLLIN, 0}};
        if (::poll(watched, 2, -1) < 0) continue;
        if (watched[1].revents != 0) return;
        int socket = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0) continue;
        std::lock_guard lock(mutex_);
        if (stopping_) {
            ::close(socket);
            return;
        }
        reapFinishedConnections();
        auto& connection = connections_.emplace_back(Connection{socket, {}});
        connection.thread = std::thread([this, &connection] { serve(connection); });
    }
}

// Called with the lock held; a finished connection's thread has nothing left to do but return.
void HTTPTestServer::reapFinishedConnections() {
    for (auto it = connections_.begin(); it != connections_.end();) {
        if (!it->finished) {
            ++it;
            continue;
        }
        it->thread.join();
        it = connections_.erase(it);
    }
}

void HTTPTestServer::serve(Connection& connection) {
    WireReader reader(connection.socket);
    while (auto head = reader.readHead()) {
        HTTPTestRequest request;
        std::string version;
        if (!parseHead(*head, request, version)) {
            sendAll(connection.socket, wireForm({.status = 400}, request));
            break;
        }
        if (contains(request.header("Expect"), "100-continue")) {
            sendAll(connection.socket, "HTTP/1.1 100 Continue\r\n\r\n");
        }
        auto body = readBody(reader, request);
        if (!body) break;
        request.body = std::move(*body);
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
        }
        changed_.notify_all();
        bool keepAlive = version == "HTTP/1.1" && !contains(request.header("Connection"), "close");
        if (!respond(connection.socket, request) || !keepAlive) break;
    }
    std::lock_guard lock(mutex_);
    ::close(connection.socket);
    connection.socket = -1;
    connection.finished = true;
}

bool HTTPTestServer::respond(int socket, const HTTPTestRequest& request) {
    HTTPTestAnswer answer = handlerFor(request)(request);
    if (answer.delay.count() > 0) {
        std::unique_lock lock(mutex_);
        if (changed_.wait_for(lock, answer.delay, [&] { return stopping_; })) return false;
    }
    if (answer.wire) {
        sendAll(socket, *answer.wire);
        return false;
    }
    return sendAll(socket, wireForm(answer, request)) && !answer.bodyBytesSent;
}

}  // namespace Testing
