#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "Platform/Foundation/URL/HTTPHeaderField.hpp"
#include "Platform/Foundation/URL/URL.hpp"

namespace Testing {

// What the server sends back for a request.
struct HTTPTestAnswer {
    int status = 200;
    // Sent in this order, a name as often as it is listed. "Content-Length" is added unless listed
    // (or "Transfer-Encoding" is).
    Foundation::HTTPHeaderFields headers = {};
    std::string body = {};
    // Waited before the answer goes out; the server's stop cuts it short.
    std::chrono::milliseconds delay{0};
    // Sent as it stands instead of the answer above, after which the connection closes; an empty one closes
    // it without an answer.
    std::optional<std::string> wire = std::nullopt;
    // When set, only that many bytes of the body go out, whatever length the headers declare, and the
    // connection is then closed: an answer cut short.
    std::optional<std::size_t> bodyBytesSent = std::nullopt;
};

// A request as the server read it off the wire.
struct HTTPTestRequest {
    std::string method;
    std::string path;                      // percent-encoded, as sent
    std::optional<std::string> query;      // as sent
    Foundation::HTTPHeaderFields headers;  // in arrival order
    std::string body;                      // a chunked body already joined

    // The first value of the header, its name compared without regard to case.
    std::optional<std::string> header(std::string_view name) const;
};

// An HTTP/1.1 server on 127.0.0.1 and an ephemeral port, listening from construction until destruction.
// Answers are scripted per method and path; every request is recorded for the test to read back.
// It writes the wire itself so that header lines keep their order both ways.
class HTTPTestServer {
public:
    using Handler = std::function<HTTPTestAnswer(const HTTPTestRequest&)>;

    HTTPTestServer();
    ~HTTPTestServer();
    HTTPTestServer(const HTTPTestServer&) = delete;
    HTTPTestServer& operator=(const HTTPTestServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>".
    Foundation::URL baseURL() const;
    // The base URL with a path and query such as "/v1/token?x=1".
    Foundation::URL url(std::string_view pathAndQuery) const;

    // The answer for a method and a path (without query); a later one replaces an earlier one.
    void answer(const std::string& method, const std::string& path, HTTPTestAnswer answer);
    void answer(const std::string& method, const std::string& path, Handler handler);
    // For requests without a scripted answer; a 404 with an empty body until set.
    void setFallback(Handler handler);

    // Every request received so far, in the order they were read.
    std::vector<HTTPTestRequest> requests() const;
    // Waits (a real wait on the loopback) until at least count requests came in; false on timeout.
    bool waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;

private:
    struct Connection {
        int socket;
        std::thread thread;
        bool finished = false;
    };

    void acceptLoop();
    void serve(Connection& connection);
    bool respond(int socket, const HTTPTestRequest& request);
    Handler handlerFor(const HTTPTestRequest& request) const;
    void reapFinishedConnections();

    int listener_ = -1;
    int wakeUp_ = -1;
    int port_ = 0;
    std::thread acceptor_;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool stopping_ = false;
    std::map<std::pair<std::string, std::string>, Handler> handlers_;
    Handler fallback_;
    std::vector<HTTPTestRequest> requests_;
    std::list<Connection> connections_;
};

}  // namespace Testing
