#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Base/Error.hpp"
#include "Platform/Base/SequenceChecker.hpp"
#include "Platform/Foundation/Files/InputStream.hpp"
#include "Platform/Foundation/URL/HTTPHeaderField.hpp"
#include "Platform/Foundation/URL/URL.hpp"
#include "Platform/Foundation/URL/URLRequest.hpp"
#include "Platform/Foundation/URLSession/URLSessionConfiguration.hpp"
#include "Platform/Foundation/URLSession/URLSessionLoop.hpp"
#include "Platform/Foundation/Values/Data.hpp"

namespace Foundation {

// One request on the wire: a libcurl easy handle and what its callbacks gather. Internal to URLSessionLoop.
class URLSessionTransfer {
public:
    using Clock = std::chrono::steady_clock;
    using Handle = URLSessionLoop::EasyHandle;

    // Sets the handle up for the request, a new one or one left by an earlier transfer. Throws the error
    // that keeps the request from being sent (a bad URL, a body stream that cannot open).
    URLSessionTransfer(const URLRequest& request, const URLSessionConfiguration& configuration,
                       URLSessionLoop::Finish finish, Handle easy);
    ~URLSessionTransfer();
    URLSessionTransfer(const URLSessionTransfer&) = delete;
    URLSessionTransfer& operator=(const URLSessionTransfer&) = delete;

    // Sets what every transfer of the session shares on a new handle; the handle keeps it across transfers.
    static void configureHandle(void* easy, const URLSessionConfiguration& configuration);

    void* handle() const { return easy_.get(); }
    // Whether the request had a body: libcurl keeps upload state on the handle that would spoil sending the
    // next request's body again, so such a handle is reset before it is used again.
    bool hasBody() const { return body_ || bodyStream_; }
    // The handle, for another transfer once it is out of the multi handle.
    Handle releaseHandle() { return std::move(easy_); }
    // When the transfer will have been idle for longer than the request allows.
    Clock::time_point idleDeadline() const { return lastActivity_ + idleTimeout_; }

    // On the network thread, before the transfer starts: a short streamed body of declared length is read
    // into memory, so that it goes out with the header lines rather than in a write of its own.
    void readBodyAhead();
    // Whether libcurl's outcome is a redirect to follow: then, with the handle out of the multi handle,
    // follow() sets it up for the next request. It fails the transfer and returns false when it cannot.
    bool isRedirect(int resultCode) const;
    bool follow();
    // Each hands an outcome to the finish function: that of libcurl's result code, a cancellation, an idle timeout.
    void complete(int resultCode);
    void cancel();
    void timeOut();

private:
    static std::size_t receiveHeader(char* bytes, std::size_t size, std::size_t count, void* transfer);
    static std::size_t receiveBody(char* bytes, std::size_t size, std::size_t count, void* transfer);
    static std::size_t sendBody(char* buffer, std::size_t size, std::size_t count, void* transfer);
    static int seekBody(void* transfer, std::int64_t offset, int origin);

    void fail(const Base::AnyError& error);
    void configure();
    void release();
    void configureMethodAndBody();
    void configureHeaders();
    void addHeaderLine(const std::string& line);
    void takeHeaderLine(std::string_view line);

    Handle easy_;         // first, so that it is freed when the rest of the set-up throws
    URLRequest request_;  // as sent on the current hop of a redirect chain
    URL url_;
    int redirects_ = 0;
    void* headerLines_ = nullptr;  // curl_slist
    std::optional<Data> body_;
    std::shared_ptr<InputStream> bodyStream_;
    // Every byte read from the stream, kept so that libcurl can send the body again (a redirect, a retry
    // on a fresh connection); up to streamSent_ handed over on this attempt.
    std::vector<std::uint8_t> streamed_;
    std::size_t streamSent_ = 0;
    std::size_t readAhead_ = 0;  // how much readBodyAhead() reads
    Clock::duration idleTimeout_;
    Clock::time_point lastActivity_;
    Clock::time_point resourceDeadline_;

    std::string httpVersion_;
    HTTPHeaderFields receivedHeaders_;
    Data received_;
    std::optional<std::size_t> maximumResponseSize_;
    bool tooLarge_ = false;  // the body went past maximumResponseSize_
    URLSessionLoop::Finish finish_;
    // Made on the caller's thread, then run by the network thread only (or cancelled where it was made,
    // when the loop had stopped): bound by its first use.
    Base::SequenceChecker onNetworkThread_;
};

}  // namespace Foundation
