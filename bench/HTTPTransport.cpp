// What the URL-session transport adds to a request on the loopback, beside a bare libcurl request to the
// same server: a GET with a 1 KB JSON answer, a POST with a 10 KB JSON body, and 64 requests in flight.
// The anchor of one request is the handed-off bare request, which pays the two thread hand-offs of the
// session's model and nothing else; that of 64 in flight is a libcurl multi handle driving 64 transfers on
// one thread. The server runs in a process of its own: "cpuPerRequest" is the client's CPU time (all its
// threads), and an instruction count of this process counts the client alone.
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <deque>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "TevoKit/Sources/HTTP/URLSessionHTTP.hpp"
#include "bench/Anchors.hpp"
#include "bench/BareCurl.hpp"
#include "bench/ProcessCPU.hpp"
#include "bench/ServerProcess.hpp"

namespace {

using TevoKit::HTTPBody;
using TevoKit::HTTPHeader;
using TevoKit::HTTPInputStream;
using TevoKit::HTTPMethod;
using TevoKit::HTTPRequest;

std::string jsonOfSize(std::size_t size) {
    std::string json = R"({"filler":")";
    json.append(size - json.size() - 2, 'x');
    return json + "\"}";
}

const std::string& answerJSON() {
    static const auto json = jsonOfSize(1024);
    return json;
}

const std::string& bodyJSON() {
    static const auto json = jsonOfSize(10 * 1024);
    return json;
}

// Started while the program loads, before any thread.
const Bench::ServerProcess& server() {
    static const Bench::ServerProcess running([](Testing::HTTPTestServer& made) {
        made.setFallback([](const Testing::HTTPTestRequest&) {
            return Testing::HTTPTestAnswer{.headers = {{"Content-Type", "application/json"}}, .body = answerJSON()};
        });
    });
    return running;
}
[[maybe_unused]] const auto& serverStarted = server();

std::size_t threadCount() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Threads:")) return std::stoul(line.substr(8));
    }
    return 0;
}

void bareCurl(benchmark::State& state, bool post) {
    Bench::bareCurlRequests(state, server().url("/bench").absoluteString(), {"Content-Type: application/json"},
                            post ? &bodyJSON() : nullptr);
}

// A thread of its own that runs what is posted to it, one at a time.
class Mailbox {
public:
    Mailbox() : thread_([this] { run(); }) {}
    ~Mailbox() {
        post(nullptr);
        thread_.join();
    }
    void post(std::function<void()> work) {
        {
            std::lock_guard lock(mutex_);
            work_.push_back(std::move(work));
        }
        posted_.notify_one();
    }

private:
    void run() {
        for (;;) {
            std::function<void()> work;
            {
                std::unique_lock lock(mutex_);
                posted_.wait(lock, [&] { return !work_.empty(); });
                work = std::move(work_.front());
                work_.pop_front();
            }
            if (!work) return;
            work();
        }
    }

    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> work_;
    std::thread thread_;
};

// The threads model by itself, for reference: the bare request made on a network thread of its own and its
// end handed to a second thread, as the session hands its completions to the delegate queue. The session's
// own work is what it takes beyond this.
void handedOffCurl(benchmark::State& state, bool post) {
    Bench::BareRequest request(server().url("/bench").absoluteString(), {"Content-Type: application/json"},
                               post ? &bodyJSON() : nullptr);
    Mailbox network;
    Mailbox delivery;
    Bench::CPUPerRequest cpu(state);
    for (auto _ : state) {
        std::promise<bool> completed;
        network.post([&] {
            bool succeeded = request.perform();
            delivery.post([&, succeeded] { completed.set_value(succeeded); });
        });
        if (!completed.get_future().get()) state.SkipWithError("request failed");
    }
}

HTTPRequest request(bool post) {
    static const auto url = server().url("/bench");  // parsed once, as a client's base URL is
    auto body = post ? HTTPBody([] { return HTTPInputStream::create(Foundation::Data::fromString(bodyJSON())); })
                     : HTTPBody::none();
    return HTTPRequest(post ? HTTPMethod::post() : HTTPMethod::get(), url,
                       {HTTPHeader::contentType(TevoKit::HTTPMimeType::json())}, {}, body);
}

// Waits for a number of completions delivered on the session's queue.
class Completions {
public:
    TevoKit::HTTP::Completion count() {
        return [this](Base::Result<TevoKit::HTTPResponse> result) {
            std::lock_guard lock(mutex_);
            ++done_;
            failed_ = failed_ || result.isFailure();
            changed_.notify_all();
        };
    }
    bool wait(std::size_t total) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return done_ >= total; });
        return !failed_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::size_t done_ = 0;
    bool failed_ = false;
};

void transport(benchmark::State& state, bool post) {
    auto http = TevoKit::URLSessionHTTP::create(Foundation::URLSession::create());
    auto synchronous = Core::ExecutionContext::synchronous();
    Bench::CPUPerRequest cpu(state);
    for (auto _ : state) {
        // A new request each time, as operations build them: its body is made and read once.
        Completions completions;
        http->perform(request(post), synchronous, completions.count());
        if (!completions.wait(1)) state.SkipWithError("request failed");
    }
}

// The platform session alone, to tell its cost from the transport's own.
void sessionGet(benchmark::State& state) {
    auto session = Foundation::URLSession::create();
    for (auto _ : state) {
        std::promise<void> completed;
        auto task = session->dataTask(Foundation::URLRequest(server().url("/bench")),
                                      [&](auto, auto, auto) { completed.set_value(); });
        task->resume();
        completed.get_future().wait();
    }
}

void bareCurlGet(benchmark::State& state) {
    bareCurl(state, false);
}
void handedOffCurlGet(benchmark::State& state) {
    handedOffCurl(state, false);
}
void transportGet(benchmark::State& state) {
    transport(state, false);
}
void bareCurlPost10KB(benchmark::State& state) {
    bareCurl(state, true);
}
void handedOffCurlPost10KB(benchmark::State& state) {
    handedOffCurl(state, true);
}
void transportPost10KB(benchmark::State& state) {
    transport(state, true);
}
BENCHMARK(bareCurlGet)->UseRealTime();
BENCHMARK(handedOffCurlGet)->UseRealTime();
BENCHMARK(sessionGet)->UseRealTime();
BENCHMARK(transportGet)->UseRealTime();
BENCHMARK(bareCurlPost10KB)->UseRealTime();
BENCHMARK(handedOffCurlPost10KB)->UseRealTime();
BENCHMARK(transportPost10KB)->UseRealTime();
BENCH_ANCHOR(transportGet, handedOffCurlGet);
BENCH_ANCHOR(transportPost10KB, handedOffCurlPost10KB);
BENCH_ANCHOR(handedOffCurlGet, bareCurlGet);

// The session runs every transfer on its one network thread; the counter shows the threads the process
// added while 64 requests were in flight.
void transport64InFlight(benchmark::State& state) {
    constexpr std::size_t inFlight = 64;
    auto http = TevoKit::URLSessionHTTP::create(Foundation::URLSession::create());
    auto synchronous = Core::ExecutionContext::synchronous();
    auto round = [&] {
        Completions completions;
        for (std::size_t index = 0; index < inFlight; ++index) {
            http->perform(request(false), synchronous, completions.count());
        }
        auto threads = threadCount();
        if (!completions.wait(inFlight)) state.SkipWithError("request failed");
        return threads;
    };
    // The first round makes the connections.
    round();
    auto before = threadCount();
    std::size_t most = before;
    {
        Bench::CPUPerRequest cpu(state, inFlight);
        for (auto _ : state) most = std::max(most, round());
    }
    state.counters["threadsAdded"] = static_cast<double>(most - before);
}
BENCHMARK(transport64InFlight)->UseRealTime();

// The anchor of 64 in flight: one multi handle on the benchmark's thread driving 64 easy handles, which are
// kept across rounds so that their connections are reused as the session's are.
void curlMulti64InFlight(benchmark::State& state) {
    constexpr std::size_t inFlight = 64;
    std::vector<std::unique_ptr<Bench::BareRequest>> requests;
    for (std::size_t index = 0; index < inFlight; ++index) {
        requests.push_back(std::make_unique<Bench::BareRequest>(
            server().url("/bench").absoluteString(), std::vector<std::string>{"Content-Type: application/json"}));
    }
    CURLM* multi = curl_multi_init();
    auto round = [&] {
        for (auto& request : requests) curl_multi_add_handle(multi, request->handle());
        int running = 0;
        do {
            curl_multi_perform(multi, &running);
            if (running > 0) curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        } while (running > 0);
        bool succeeded = true;
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg == CURLMSG_DONE && message->data.result != CURLE_OK) succeeded = false;
        }
        for (auto& request : requests) curl_multi_remove_handle(multi, request->handle());
        return succeeded;
    };
    round();
    {
        Bench::CPUPerRequest cpu(state, inFlight);
        for (auto _ : state) {
            if (!round()) state.SkipWithError("request failed");
        }
    }
    curl_multi_cleanup(multi);
}
BENCHMARK(curlMulti64InFlight)->UseRealTime();
BENCH_ANCHOR(transport64InFlight, curlMulti64InFlight);

}  // namespace
