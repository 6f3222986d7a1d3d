// The sign-in session against the loopback identity service, beside the same exchanges made bare:
// - a password sign-in with a second factor through the session (sign-in to signedIn, memory store) beside
//   the same three requests, with the same bodies and headers, sent one after another through the URL-session
//   transport, each answer delivered on the main queue as the session's are (aim: within 1.3 times);
// - 100 calls held behind one renewal of the token and released, beside one heartbeat round trip followed by
//   the same 100 calls without the token-refresh behaviour (aim: within 1.5 times).
// The aims are measured here, not enforced.
#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <string>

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
#include "testing/IdentityService.hpp"
#include "testing/PassThroughShield.hpp"
#include "testing/ResourceOperation.hpp"

namespace {

using TevoKit::OrvaneAuthentication;
using Kind = OrvaneAuthentication::State::Kind;

constexpr const char* userAgent = "BenchSession/1.0";
constexpr std::int64_t start = 1700000000;

// The service, the device clock (which follows the service's) and a session on them.
struct World {
    Testing::IdentityService service;
    std::atomic<std::int64_t> now{start};
    std::shared_ptr<TevoKit::DataStore> store = TevoKit::MemoryDataStore::create();
    std::shared_ptr<OrvaneAuthentication> session;

    explicit World(TevoKit::APIBehavioursStrategy behaviours = TevoKit::APIBehavioursStrategy::all()) {
        service.setNow(start);
        service.addAccount(
            {.username = "ada",
             .password = "pw",
             .email = "ada@example.com",
             .shopperId = "1001",
             .factors = {{.id = "12", .type = "p_sms", .name = "Phone", .displayName = "+44", .isDefault = true}}});
        auto logger = TevoKit::Logger::create(TevoKit::Logger::Configuration({}, TevoKit::Logger::Level::info(), {}));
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

void signInWithSecondFactor(benchmark::State& state, World& world) {
    for (auto _ : state) {
        signIn(world);
        world.session->signOut();
    }
}
void SessionSignInWithSecondFactor(benchmark::State& state) {
    World world;
    signInWithSecondFactor(state, world);
}
BENCHMARK(SessionSignInWithSecondFactor)->Unit(benchmark::kMicrosecond);

// Where the difference lies: the same without the HTTP logging behaviour of the session's chain.
void SessionSignInWithoutHTTPLogging(benchmark::State& state) {
    World world(TevoKit::APIBehavioursStrategy::exclude<TevoKit::HTTPLoggingBehaviour>());
    signInWithSecondFactor(state, world);
}
BENCHMARK(SessionSignInWithoutHTTPLogging)->Unit(benchmark::kMicrosecond);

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

void BareThreeRequests(benchmark::State& state) {
    World world;
    auto http = TevoKit::URLSessionHTTP::create(Foundation::URLSession::create());
    auto token = world.service.server().url("/v1/api/token");
    auto factors = world.service.server().url("/v1/api/my/factors");
    for (auto _ : state) {
        auto status = bareCall(
            *http, bareRequest(TevoKit::HTTPMethod::post(), token,
                               R"({"username":"ada","password":"pw","infotoken":true,"per":true})", std::nullopt));
        auto partial = member(status, "data");
        benchmark::DoNotOptimize(bareCall(*http, bareRequest(TevoKit::HTTPMethod::get(), factors, "", partial)));
        benchmark::DoNotOptimize(bareCall(
            *http, bareRequest(TevoKit::HTTPMethod::post(), token,
                               R"({"token":")" + partial + R"(","factor":"p_sms","value":"123456","infotoken":true})",
                               std::nullopt)));
    }
}
BENCHMARK(BareThreeRequests)->Unit(benchmark::kMicrosecond);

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
BENCHMARK(HeldCallsReleasedAfterRenewal)->Unit(benchmark::kMicrosecond);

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
BENCHMARK(HeartbeatThenCalls)->Unit(benchmark::kMicrosecond);

}  // namespace
