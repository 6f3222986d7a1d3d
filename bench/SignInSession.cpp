// The sign-in session against the loopback identity service, beside the same exchanges made bare:
// - a password sign-in with a second factor through the session (sign-in to signedIn, memory store), its log
//   written by a destination that renders every entry as the system log would, or dropped by the logger's
//   level, beside the same three requests, with the same bytes (checked before the run), sent one after
//   another through the URL-session transport, each answer delivered on the main queue as the session's are
//   (aims: within 1.3 times with the log dropped, 1.6 times written);
// - 100 calls held behind one renewal of the token and released, beside one heartbeat round trip followed by
//   the same 100 calls without the token-refresh behaviour (aim: within 1.5 times).
// The aims are measured here, not enforced.
#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Foundation/URLSession/URLSession.hpp"
#include "TevoKit/Sources/HTTP/HTTPInputStream.hpp"
#include "TevoKit/Sources/HTTP/URLSessionHTTP.hpp"
#include "TevoKit/Sources/Networking/APIClient.hpp"
#include "TevoKit/Sources/Networking/Behaviours/HTTPLoggingBehaviour.hpp"
#include "TevoKit/Sources/Networking/Behaviours/JWTSigningBehaviour.hpp"
#include "TevoKit/Sources/SSO/Behaviours/TokenRefresh/TokenRefreshBehaviour.hpp"
#include "TevoKit/Sources/SSO/OrvaneAuthentication.hpp"
#include "TevoKit/Sources/Storage/DataStore/Stores/MemoryDataStore.hpp"
#include "bench/Anchors.hpp"
#include "testing/IdentityService.hpp"
#include "testing/PassThroughShield.hpp"
#include "testing/ResourceOperation.hpp"

namespace {

using TevoKit::OrvaneAuthentication;
using Kind = OrvaneAuthentication::State::Kind;

constexpr const char* userAgent = "BenchSession/1.0";
constexpr std::int64_t start = 1700000000;

// Keeps the last entry, rendered as the system-log destinations render it, and counts the entries.
struct RenderedLog {
    std::string last;
    std::size_t entries = 0;

    std::shared_ptr<TevoKit::Logger> logger(const TevoKit::Logger::Level& minimum) {
        TevoKit::Logger::Destination capture(
            [this](const TevoKit::Logger::Message& message, const TevoKit::Logger::Metadata& metadata) {
                last = TevoKit::Logger::Destination::entryText(message, metadata);
                ++entries;
            },
            [] {});
        return TevoKit::Logger::create(TevoKit::Logger::Configuration({capture}, minimum, {}));
    }
};

// The service, the device clock (which follows the service's) and a session on them, logging at info unless
// the minimum level given drops it.
struct World {
    Testing::IdentityService service;
    std::atomic<std::int64_t> now{start};
    std::shared_ptr<TevoKit::DataStore> store = TevoKit::MemoryDataStore::create();
    RenderedLog log;
    std::shared_ptr<OrvaneAuthentication> session;

    explicit World(TevoKit::APIBehavioursStrategy behaviours = TevoKit::APIBehavioursStrategy::all(),
                   const TevoKit::Logger::Level& minimum = TevoKit::Logger::Level::info()) {
        service.setNow(start);
        service.addAccount(
            {.username = "ada",
             .password = "pw",
             .email = "ada@example.com",
             .shopperId = "1001",
             .factors = {{.id = "12", .type = "p_sms", .name = "Phone", .displayName = "+44", .isDefault = true}}});
        auto logger = log.logger(minimum);
        session = OrvaneAuthentication::create({
            .http = TevoKit::URLSessionHTTP::create(Foundation::URLSession::create()),
            .url = service.baseURL(),
            .dataStore = store,
            .logger = logger,
            .loggingConfig = TevoKit::HTTPLoggingConfig({}, {}, TevoKit::LogModifier::private_()),
            .dateFactory = [this] { return Foundation::Date::fromTimeIntervalSince1970(static_cast<double>(now)); },
            .refreshStrategy =
                TevoKit::TokenRefreshStrategy::interval(nullptr, 3600, TevoKit::TokenRefreshStrategy::Timestamp::iat),
            .globalBehaviours = std::move(behaviours),
            .shield = std::make_shared<Testing::PassThroughShield>(),
            .userAgent = userAgent,
            .excluded2faMethods = {},
        });
    }
    void waitFor(Kind kind) const {
        Dispatch::MainQueue::runUntil([&] { return session->state().kind() == kind; }, 10);
    }
};

// Signed in, with a token that the service accepts.
void signIn(World& world) {
    world.session->signIn(TevoKit::SignInStrategy::username("ada", "pw"));
    world.waitFor(Kind::secondFactor);
    world.session->state().secondFactorStep()->submit(world.service.code());
    world.waitFor(Kind::signedIn);
}

// Every benchmark here: the transfers run on other threads, so the wall tells what a call costs.
void timedOnTheWall(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(Bench::repetitions)->DisplayAggregatesOnly();
}

void signInWithSecondFactor(benchmark::State& state, World& world) {
    for (auto _ : state) {
        signIn(world);
        world.session->signOut();
    }
    benchmark::DoNotOptimize(world.log.last.data());
    state.counters["logEntriesPerSignIn"] =
        benchmark::Counter(static_cast<double>(world.log.entries) / static_cast<double>(state.iterations()));
}

// The log written, HTTP exchanges included.
void SessionSignInWithSecondFactor(benchmark::State& state) {
    World world;
    signInWithSecondFactor(state, world);
}
BENCHMARK(SessionSignInWithSecondFactor)->Apply(timedOnTheWall);

// The log dropped by the logger's level.
void SessionSignInLogDropped(benchmark::State& state) {
    World world(TevoKit::APIBehavioursStrategy::all(), TevoKit::Logger::Level::alert());
    signInWithSecondFactor(state, world);
    if (world.log.entries != 0) state.SkipWithError("an entry was written");
}
BENCHMARK(SessionSignInLogDropped)->Apply(timedOnTheWall);

// Where the difference lies: the log written without the HTTP logging behaviour of the session's chain.
void SessionSignInWithoutHTTPLogging(benchmark::State& state) {
    World world(TevoKit::APIBehavioursStrategy::exclude<TevoKit::HTTPLoggingBehaviour>());
    signInWithSecondFactor(state, world);
}
BENCHMARK(SessionSignInWithoutHTTPLogging)->Apply(timedOnTheWall);

// The answer of one bare request, delivered on the main queue.
std::string bareCall(TevoKit::URLSessionHTTP& http, const TevoKit::HTTPRequest& request) {
    std::optional<std::string> body;
    http.perform(request, Core::ExecutionContext::main(), [&](Base::Result<TevoKit::HTTPResponse> response) {
        body = response.isSuccess() && response.value()->data ? response.value()->data->toString() : "";
    });
    Dispatch::MainQueue::runUntil([&] { return body.has_value(); }, 10);
    return *body;
}

TevoKit::HTTPRequest bareRequest(TevoKit::HTTPMethod method, const Foundation::URL& url, std::string body,
                                 std::optional<std::string> token) {
    std::vector<TevoKit::HTTPHeader> headers{TevoKit::HTTPHeader::contentType("application/json"),
                                             TevoKit::HTTPHeader::userAgent(userAgent)};
    if (token) headers.push_back(TevoKit::HTTPHeader::jwt(*token));
    auto made =
        body.empty() ? TevoKit::HTTPBody::none() : TevoKit::HTTPBody([data = Foundation::Data::fromString(body)] {
            return TevoKit::HTTPInputStream::create(data);
        });
    return TevoKit::HTTPRequest(method, url, headers, {}, made);
}

// The text of a string member in a compact JSON answer.
std::string member(const std::string& json, const std::string& key) {
    auto at = json.find("\"" + key + "\":\"");
    if (at == std::string::npos) return "";
    at += key.size() + 4;
    return json.substr(at, json.find('"', at) - at);
}

// The three requests of a sign-in with a second factor.
void bareThreeRequests(World& world, TevoKit::URLSessionHTTP& http) {
    auto token = world.service.server().url("/v1/api/token");
    auto factors = world.service.server().url("/v1/api/my/factors");
    auto status =
        bareCall(http, bareRequest(TevoKit::HTTPMethod::post(), token,
                                   R"({"username":"ada","password":"pw","infotoken":true,"per":true})", std::nullopt));
    auto partial = member(status, "data");
    benchmark::DoNotOptimize(bareCall(http, bareRequest(TevoKit::HTTPMethod::get(), factors, "", partial)));
    benchmark::DoNotOptimize(bareCall(http, bareRequest(TevoKit::HTTPMethod::post(), token,
                                                        R"({"token":")" + partial + R"(","factor":"p_sms","value":")" +
                                                            world.service.code() + R"(","infotoken":true})",
                                                        std::nullopt)));
}

// A request as it went over the wire, its partial token (different for every sign-in) blanked.
std::string wireForm(const Testing::HTTPTestRequest& request, const std::string& partial) {
    auto text = request.method + " " + request.path + "?" + request.query.value_or("") + "\n";
    for (const auto& field : request.headers) text += field.name + ": " + field.value + "\n";
    text += request.body;
    for (auto at = text.find(partial); !partial.empty() && at != std::string::npos; at = text.find(partial, at)) {
        text.replace(at, partial.size(), "<partial>");
    }
    return text;
}

// What the service received since the given count of requests, the partial token of its first answer blanked.
std::vector<std::string> received(World& world, std::size_t since) {
    auto requests = world.service.server().requests();
    std::vector<std::string> forms;
    std::string partial;
    for (auto index = since; index < requests.size(); ++index) {
        const auto& request = requests[index];
        if (partial.empty()) {
            if (auto header = request.header("Authorization")) partial = header->substr(header->rfind(' ') + 1);
        }
        forms.push_back(wireForm(request, partial));
    }
    return forms;
}

// Whether the bare requests send the bytes the session sends.
bool sameBytesAsTheSession(World& world, TevoKit::URLSessionHTTP& http) {
    auto before = world.service.server().requests().size();
    signIn(world);
    world.session->signOut();
    auto session = received(world, before);
    before = world.service.server().requests().size();
    bareThreeRequests(world, http);
    return session.size() == 3 && session == received(world, before);
}

void BareThreeRequests(benchmark::State& state) {
    World world;
    auto http = TevoKit::URLSessionHTTP::create(Foundation::URLSession::create());
    if (!sameBytesAsTheSession(world, *http)) {
        state.SkipWithError("the bare requests differ from the session's");
        return;
    }
    for (auto _ : state) bareThreeRequests(world, *http);
}
BENCHMARK(BareThreeRequests)->Apply(timedOnTheWall);
BENCH_ANCHOR(SessionSignInWithSecondFactor, BareThreeRequests);
BENCH_ANCHOR(SessionSignInLogDropped, BareThreeRequests);
BENCH_ANCHOR(SessionSignInWithoutHTTPLogging, BareThreeRequests);

using Testing::ResourceOperation;

constexpr int calls = 100;

std::shared_ptr<TevoKit::APIBehaviour> signing(const std::shared_ptr<OrvaneAuthentication>& session) {
    std::weak_ptr<OrvaneAuthentication> weak = session;
    return TevoKit::JWTSigningBehaviour::create(
        [weak]() -> std::optional<std::string> {
            auto alive = weak.lock();
            auto token = alive ? alive->signedInToken() : std::nullopt;
            return token ? std::optional(token->data.raw()) : std::nullopt;
        },
        [] { return std::optional<std::string>("1.0"); });
}

void performCalls(TevoKit::APIClient& client, const Foundation::URL& url) {
    int done = 0;
    for (int index = 0; index < calls; ++index) {
        client.perform(ResourceOperation(url), TevoKit::APIBehavioursStrategy::all(), Core::ExecutionContext::main(),
                       [&](const Base::Result<void>&) { ++done; });
    }
    Dispatch::MainQueue::runUntil([&] { return done == calls; }, 30);
}

void HeldCallsReleasedAfterRenewal(benchmark::State& state) {
    World world;
    signIn(world);
    auto client = TevoKit::APIClient::create(
        TevoKit::URLSessionHTTP::create(Foundation::URLSession::create()),
        {TevoKit::TokenRefreshBehaviour::create(world.session, 2, nullptr), signing(world.session)});
    auto url = world.service.server().url("/v1/api/my/resource");
    for (auto _ : state) {
        // The token falls due; the renewed one is fresh.
        world.now += 3601;
        world.service.setNow(world.now);
        performCalls(*client, url);
    }
}
BENCHMARK(HeldCallsReleasedAfterRenewal)->Apply(timedOnTheWall);

void HeartbeatThenCalls(benchmark::State& state) {
    World world;
    signIn(world);
    auto client = TevoKit::APIClient::create(TevoKit::URLSessionHTTP::create(Foundation::URLSession::create()),
                                             {signing(world.session)});
    auto url = world.service.server().url("/v1/api/my/resource");
    for (auto _ : state) {
        bool renewed = false;
        world.session->sendHeartbeat([&](const Base::Result<TevoKit::SSOToken>&) { renewed = true; });
        Dispatch::MainQueue::runUntil([&] { return renewed; }, 10);
        performCalls(*client, url);
    }
}
BENCHMARK(HeartbeatThenCalls)->Apply(timedOnTheWall);
BENCH_ANCHOR(HeldCallsReleasedAfterRenewal, HeartbeatThenCalls);

}  // namespace
