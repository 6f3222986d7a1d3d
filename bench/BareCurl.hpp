#pragma once

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <string>
#include <vector>

namespace Bench {

// The anchor of the HTTP benchmarks: one request per iteration through one libcurl easy handle kept
// across requests, so that its connection is reused as the session's are; a POST when a body is given.
// The answer is read and thrown away.
inline void bareCurlRequests(benchmark::State& state, const std::string& url, const std::vector<std::string>& headers,
                             const std::string* body = nullptr) {
    auto* easy = curl_easy_init();
    curl_slist* list = curl_slist_append(nullptr, "Expect:");
    for (const auto& header : headers) list = curl_slist_append(list, header.c_str());
    auto discard = [](char*, std::size_t size, std::size_t count, void*) { return size * count; };
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, static_cast<curl_write_callback>(discard));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);
    if (body) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body->data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
    }
    for (auto _ : state) {
        if (curl_easy_perform(easy) != CURLE_OK) state.SkipWithError("request failed");
    }
    curl_slist_free_all(list);
    curl_easy_cleanup(easy);
}

}  // namespace Bench
