#pragma once

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <string>
#include <vector>

#include "bench/ProcessCPU.hpp"

namespace Bench {

// The anchor of the HTTP benchmarks: one libcurl easy handle kept across requests, so that its connection is
// reused as the session's are. It asks what the session asks: the given header lines, no "Expect:", compressed
// answers accepted; a POST when a body is given. The answer is read and thrown away.
class BareRequest {
public:
    BareRequest(const std::string& url, const std::vector<std::string>& headers, const std::string* body = nullptr)
        : easy_(curl_easy_init()), url_(url) {
        headers_ = curl_slist_append(nullptr, "Expect:");
        for (const auto& header : headers) headers_ = curl_slist_append(headers_, header.c_str());
        curl_easy_setopt(easy_, CURLOPT_URL, url_.c_str());
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, static_cast<curl_write_callback>(discard));
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "");
        if (body) {
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, body->data());
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
        }
    }
    ~BareRequest() {
        curl_slist_free_all(headers_);
        curl_easy_cleanup(easy_);
    }
    BareRequest(const BareRequest&) = delete;
    BareRequest& operator=(const BareRequest&) = delete;

    bool perform() { return curl_easy_perform(easy_) == CURLE_OK; }
    CURL* handle() const { return easy_; }

private:
    static std::size_t discard(char*, std::size_t size, std::size_t count, void*) { return size * count; }

    CURL* easy_;
    std::string url_;
    curl_slist* headers_;
};

// One bare request per iteration.
inline void bareCurlRequests(benchmark::State& state, const std::string& url, const std::vector<std::string>& headers,
                             const std::string* body = nullptr) {
    BareRequest request(url, headers, body);
    CPUPerRequest cpu(state);
    for (auto _ : state) {
        if (!request.perform()) state.SkipWithError("request failed");
    }
}

}  // namespace Bench
