// One call of a JSON operation through the API client with the sign-in session's chain (base URL, common
// headers, service error decoding, status codes, HTTP logging), its log written by a capturing destination
// or dropped by the logger's level, beside the client with no behaviours, the URL-session transport alone
// (the anchor of the client's figures) and a bare libcurl request of the same exchange on the loopback (the
// transport's). Each runs for an answer of 16 bytes, 4 KiB and 42.8 KiB (the argument, in bytes): a greeting
// followed by as many records as reach the size.
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/URLSession/URLSession.hpp"
#include "TevoKit/Sources/HTTP/URLSessionHTTP.hpp"
#include "TevoKit/Sources/Networking/APIClient.hpp"
#include "TevoKit/Sources/Networking/Behaviours/APIErrorBehaviour.hpp"
#include "TevoKit/Sources/Networking/Behaviours/BaseURLBehaviour.hpp"
#include "TevoKit/Sources/Networking/Behaviours/CommonHeadersBehaviour.hpp"
#include "TevoKit/Sources/Networking/Behaviours/HTTPLoggingBehaviour.hpp"
#include "TevoKit/Sources/Networking/Behaviours/HTTPStatusCodeBehaviour.hpp"
#include "TevoKit/Sources/Networking/OrvaneAPIError.hpp"
#include "bench/Anchors.hpp"
#include "bench/BareCurl.hpp"
#include "bench/ProcessCPU.hpp"
#include "testing/HTTPTestServer.hpp"

namespace {

using TevoKit::HTTPBody;
using TevoKit::HTTPHeader;
using TevoKit::HTTPHeaderKey;
using TevoKit::HTTPLoggingConfig;
using TevoKit::HTTPMethod;
using TevoKit::HTTPRequest;
using TevoKit::Logger;
using TevoKit::LogModifier;

constexpr const char* path = "/v1/api/token";
constexpr const char* userAgent = "BenchHTTP/1.0 (bench; Linux)";

struct Credentials {
    std::string username;
    std::string password;
    CODABLE(Credentials, username, password)
};

struct Item {
    std::int64_t id;
    std::string name;
    std::string description;
    bool available;
    std::vector<std::string> tags;
    CODABLE(Item, id, name, description, available, tags)
};

struct Greeting {
    std::string text;
    std::optional<std::vector<Item>> items;
    CODABLE(Greeting, text, items)
};

// The sizes of the answers, in bytes: the first is the bare greeting.
constexpr std::int64_t small = 16;
constexpr std::int64_t medium = 4096;
constexpr std::int64_t large = 43827;  // 42.8 KiB

// The greeting followed by records until the text is at least that long.
std::string answerBody(std::size_t size) {
    std::string body = R"({"text":"hello")";
    if (size <= small) return body + "}";
    body += R"(,"items":[)";
    for (int id = 1; body.size() + 2 < size; ++id) {
        if (id > 1) body += ',';
        auto number = std::to_string(id);
        body += R"({"id":)" + number + R"(,"name":"Item )" + number +
                R"(","description":"A record of the answer, as a list call returns it","available":true,)" +
                R"("tags":["bench","loopback"]})";
    }
    return body + "]}";
}

// The answer of each size, at a path of its own.
std::string answerPath(std::int64_t size) {
    return std::string(path) + "/" + std::to_string(size);
}

const std::string& bodyJSON() {
    static const std::string json = R"({"password":"pw-1","username":"ann"})";
    return json;
}

Testing::HTTPTestServer& server() {
    static auto* running = [] {
        auto* made = new Testing::HTTPTestServer();
        for (auto size : {small, medium, large}) {
            made->answer("POST", answerPath(size),
                         Testing::HTTPTestAnswer{.headers = {{"Content-Type", "application/json"}},
                                                 .body = answerBody(static_cast<std::size_t>(size))});
        }
        return made;
    }();
    return *running;
}

// A POST of credentials answered with a greeting; the address is relative for a client with a base URL.
class SignInOperation final : public TevoKit::APIOperationBase {
public:
    using Response = Greeting;

    explicit SignInOperation(Foundation::URL url) : url_(std::move(url)) {}

    HTTPRequest createRequest() const {
        return HTTPRequest(HTTPMethod::post(), url_, {}, {}, HTTPBody::json(Credentials{"ann", "pw-1"}));
    }

private:
    Foundation::URL url_;
};

}  // namespace

BASE_TYPE_NAME(SignInOperation, "SignInOperation");

namespace {

// Waits for one completion, wherever it is delivered.
class Completion {
public:
    template <class T>
    std::function<void(Base::Result<T>)> handler() {
        return [this](Base::Result<T> result) {
            std::lock_guard lock(mutex_);
            done_ = true;
            failed_ = result.isFailure();
            changed_.notify_all();
        };
    }
    bool wait() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return done_; });
        return !failed_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool done_ = false;
    bool failed_ = false;
};

// Every benchmark here runs for each answer size.
void answerSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(small)
        ->Arg(medium)
        ->Arg(large)
        ->UseRealTime()
        ->Repetitions(Bench::repetitions)
        ->DisplayAggregatesOnly();
}

void bareCurl(benchmark::State& state) {
    Bench::bareCurlRequests(state, server().url(answerPath(state.range(0))).absoluteString(),
                            {"Content-Type: application/json", std::string("User-Agent: ") + userAgent}, &bodyJSON());
}
BENCHMARK(bareCurl)->Apply(answerSizes);

// The request the chain sends, built and sent by hand.
void transportAlone(benchmark::State& state) {
    auto http = TevoKit::URLSessionHTTP::create(Foundation::URLSession::create());
    auto synchronous = Core::ExecutionContext::synchronous();
    Bench::CPUPerRequest cpu(state);
    for (auto _ : state) {
        HTTPRequest request(HTTPMethod::post(), server().url(answerPath(state.range(0))),
                            {HTTPHeader::contentType(TevoKit::HTTPMimeType::json()), HTTPHeader::userAgent(userAgent)},
                            {}, HTTPBody::json(Credentials{"ann", "pw-1"}));
        Completion completion;
        http->perform(request, synchronous, completion.handler<TevoKit::HTTPResponse>());
        if (!completion.wait()) state.SkipWithError("request failed");
    }
}
BENCHMARK(transportAlone)->Apply(answerSizes);
BENCH_ANCHOR(transportAlone, bareCurl);

void perform(benchmark::State& state, TevoKit::APIClient& client, const Foundation::URL& url) {
    auto synchronous = Core::ExecutionContext::synchronous();
    Bench::CPUPerRequest cpu(state);
    for (auto _ : state) {
        Completion completion;
        client.perform(SignInOperation(url), TevoKit::APIBehavioursStrategy::all(), synchronous,
                       completion.handler<Greeting>());
        if (!completion.wait()) state.SkipWithError("call failed");
    }
}

// The client's own cost: building, decoding and handing on, with no behaviour.
void clientWithoutBehaviours(benchmark::State& state) {
    auto client = TevoKit::APIClient::create(TevoKit::URLSessionHTTP::create(Foundation::URLSession::create()), {});
    perform(state, *client, server().url(answerPath(state.range(0))));
}
BENCHMARK(clientWithoutBehaviours)->Apply(answerSizes);
BENCH_ANCHOR(clientWithoutBehaviours, transportAlone);

std::shared_ptr<TevoKit::APIClient> sessionChain(std::shared_ptr<Logger> logger) {
    return TevoKit::APIClient::create(
        TevoKit::URLSessionHTTP::create(Foundation::URLSession::create()),
        {TevoKit::BaseURLBehaviour::create(server().baseURL()), TevoKit::CommonHeadersBehaviour::create([] {
             return TevoKit::CommonHeadersBehaviour::Headers{HTTPHeader::contentType(TevoKit::HTTPMimeType::json()),
                                                             HTTPHeader::userAgent(userAgent)};
         }),
         TevoKit::APIErrorBehaviour<TevoKit::OrvaneAPIError>::create(),
         TevoKit::HTTPStatusCodeBehaviour::create(HTTPLoggingConfig({}, {}, LogModifier::private_())),
         TevoKit::HTTPLoggingBehaviour::create(
             HTTPLoggingConfig({HTTPHeaderKey::contentType()}, {"username", "text"}, LogModifier::private_()),
             std::move(logger))});
}

// The session's chain, its log kept by a destination that renders each entry as the system log would.
void clientWithSessionChain(benchmark::State& state) {
    std::string last;
    std::size_t entries = 0;
    Logger::Destination capture(
        [&](const Logger::Message& message, const Logger::Metadata& metadata) {
            last = Logger::Destination::entryText(message, metadata);
            ++entries;
        },
        [] {});
    auto client = sessionChain(Logger::create(Logger::Configuration({capture}, Logger::Level::info(), {})));
    perform(state, *client, *Foundation::URL::create(answerPath(state.range(0))));
    benchmark::DoNotOptimize(last.data());
    state.counters["logEntriesPerCall"] =
        benchmark::Counter(static_cast<double>(entries) / static_cast<double>(state.iterations()));
}
BENCHMARK(clientWithSessionChain)->Apply(answerSizes);
BENCH_ANCHOR(clientWithSessionChain, transportAlone);

// The same chain with a logger whose level drops every entry the HTTP log makes.
void clientWithSessionChainLogDropped(benchmark::State& state) {
    std::size_t entries = 0;
    Logger::Destination capture([&](const Logger::Message&, const Logger::Metadata&) { ++entries; }, [] {});
    auto client = sessionChain(Logger::create(Logger::Configuration({capture}, Logger::Level::alert(), {})));
    perform(state, *client, *Foundation::URL::create(answerPath(state.range(0))));
    if (entries != 0) state.SkipWithError("an entry was written");
}
BENCHMARK(clientWithSessionChainLogDropped)->Apply(answerSizes);
BENCH_ANCHOR(clientWithSessionChainLogDropped, transportAlone);

}  // namespace
