#include <gtest/gtest.h>

#include <atomic>

#include "Platform/Dispatch/ManualClock.hpp"
#include "Platform/Foundation/Runtime/NotificationCenter.hpp"
#include "Platform/Foundation/Time/SystemClockWatcher.hpp"
#include "Platform/Foundation/URL/URLError.hpp"
#include "Platform/Foundation/URLSession/URLSessionConfiguration.hpp"
#include "TevoKit/Sources/Networking/APIClient.hpp"
#include "TevoKit/Sources/Networking/Behaviours/HTTPStatusCodeBehaviour.hpp"
#include "TevoKit/Sources/Networking/Behaviours/JWTSigningBehaviour.hpp"
#include "TevoKit/Sources/Networking/Errors/HTTPStatusError.hpp"
#include "TevoKit/Sources/SSO/Behaviours/TokenRefresh/TokenRefreshBehaviour.hpp"
#include "TevoKit/Sources/SSO/Behaviours/TokenRefresh/TokenRefreshCoordinator.hpp"
#include "TevoKit/Tests/SSO/SessionTest.hpp"
#include "testing/DeliveredResults.hpp"
#include "testing/EnvironmentVariable.hpp"
#include "testing/LoopbackAPIClient.hpp"
#include "testing/RequestOperation.hpp"
#include "testing/ResourceOperation.hpp"

namespace {

using namespace SessionTest;
using Testing::HTTPTestAnswer;
using Testing::IdentityService;
using Testing::ResourceOperation;
using TevoKit::APIBehaviour;
using TevoKit::HTTPResponse;
using TevoKit::TokenRefreshStrategy;
using Outcome = TevoKit::TokenRefreshOutcome;

class TokenRefreshTests : public ::SessionTest::SessionTest {
protected:
    // A call of its own each time: the coordinator follows calls.
    TevoKit::AnyAPIOperation call() { return TevoKit::AnyAPIOperation(ResourceOperation(resourceURL())); }
    std::vector<double> asked;  // the dates a strategy was asked with

    Foundation::URL resourceURL() { return service.server().url("/v1/api/my/resource"); }
    APIBehaviour::RequestResult request() { return Testing::RequestOperation<void>::get(resourceURL()); }
    static APIBehaviour::ResponseResult answer(int status, std::vector<TevoKit::HTTPHeader> headers = {}) {
        return APIBehaviour::ResponseResult::success(
            HTTPResponse(status, std::move(headers), Foundation::Data::fromString("{}")));
    }
    // Makes the kept token due: the device clock and the service's move on by more than the interval.
    void makeDue() {
        advanceClock(3601);
        service.setNow(serviceNow + 3601);
    }
    // The host's client: token refresh before signing, then the status codes.
    std::shared_ptr<TevoKit::APIClient> hostClient(const std::shared_ptr<OrvaneAuthentication>& session,
                                                   std::int64_t maxRetryCount = 2,
                                                   std::function<void()> refreshFailure = nullptr) {
        std::weak_ptr<OrvaneAuthentication> weak = session;
        auto signing = TevoKit::JWTSigningBehaviour::create(
            [weak]() -> std::optional<std::string> {
                auto alive = weak.lock();
                if (!alive) return std::nullopt;
                auto state = alive->state();
                if (!state.token()) return std::nullopt;
                return state.token()->data.raw();
            },
            [] { return std::optional<std::string>("1.0"); });
        return Testing::makeLoopbackClient(
            {TevoKit::TokenRefreshBehaviour::create(session, maxRetryCount, std::move(refreshFailure)), signing,
             TevoKit::HTTPStatusCodeBehaviour::create(
                 TevoKit::HTTPLoggingConfig({}, {}, TevoKit::LogModifier::private_()))});
    }
};

TEST_F(TokenRefreshTests, ANotDueRequestIsReleasedOnTheMainQueueUnchanged) {
    keepSignedIn(ada());
    auto session = makeSession();
    std::optional<APIBehaviour::RequestResult> released;
    bool onMain = false;

    session->refreshTokenIfRequired(call(), request(), [&](APIBehaviour::RequestResult result) {
        released = result;
        onMain = Dispatch::isMainThread();
    });
    EXPECT_FALSE(released);
    ASSERT_TRUE(waitFor([&] { return released.has_value(); }));

    EXPECT_TRUE(onMain);
    EXPECT_EQ(released->value()->url, resourceURL());
    auto lines = shown("[TOKEN] ");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0],
              "[TOKEN] Checking token: IAT:1700000000, VAT:1700000000, ClientTime:2023-11-14T22:13:20Z, "
              "AdjustedClientTime:2023-11-14T22:13:20Z, Delta:0.0");
    EXPECT_EQ(lines[1], "[TOKEN] (Pre-request, ResourceOperation) No refresh required, performing request");
    EXPECT_TRUE(requestsTo("/v1/api/token/heartbeat").empty());
}

TEST_F(TokenRefreshTests, ADueTokenHoldsEverythingBehindOneHeartbeatAndReleasesItInOrder) {
    keepSignedIn(ada());
    auto session = makeSession();
    makeDue();
    std::vector<std::string> released;
    for (int index = 0; index < 4; ++index) {
        session->refreshTokenIfRequired(call(), request(), [&, index](APIBehaviour::RequestResult) {
            released.push_back("request " + std::to_string(index));
        });
    }
    session->refreshTokenIfRequired(call(), answer(401), [&](Outcome outcome) {
        released.push_back(outcome == Outcome::retry ? "401 renewed" : "401 passed");
    });
    session->refreshTokenIfRequired(call(), answer(200), [&](Outcome outcome) {
        released.push_back(outcome == Outcome::retry ? "200 renewed" : "200 passed");
    });
    EXPECT_EQ(released, std::vector<std::string>{"200 passed"});

    ASSERT_TRUE(waitFor([&] { return released.size() == 6; }));
    EXPECT_EQ(released, (std::vector<std::string>{"200 passed", "request 0", "request 1", "request 2", "request 3",
                                                  "401 renewed"}));
    EXPECT_EQ(requestsTo("/v1/api/token/heartbeat").size(), 1u);
    EXPECT_EQ(shown("[TOKEN] Flushing"), std::vector<std::string>{"[TOKEN] Flushing 5 items"});

    // Idle again, with a fresh token.
    bool next = false;
    session->refreshTokenIfRequired(call(), request(), [&](APIBehaviour::RequestResult) { next = true; });
    ASSERT_TRUE(waitFor([&] { return next; }));
    EXPECT_EQ(requestsTo("/v1/api/token/heartbeat").size(), 1u);
}

TEST_F(TokenRefreshTests, RefusedAnswersRenewOnlyWhileSignedIn) {
    auto signedOut = makeSession();
    std::optional<Outcome> refreshed;
    signedOut->refreshTokenIfRequired(call(), answer(401), [&](Outcome value) { refreshed = value; });
    ASSERT_TRUE(waitFor([&] { return refreshed.has_value(); }));
    EXPECT_EQ(*refreshed, Outcome::passOn);

    keepSignedIn(ada());
    auto session = makeSession();
    refreshed.reset();
    session->refreshTokenIfRequired(call(), answer(403), [&](Outcome value) { refreshed = value; });
    ASSERT_TRUE(waitFor([&] { return refreshed.has_value(); }));
    EXPECT_EQ(*refreshed, Outcome::retry);
    EXPECT_EQ(requestsTo("/v1/api/token/heartbeat").size(), 1u);
}

TEST_F(TokenRefreshTests, FailuresAndRetriesPassAtOnceWithoutTouchingTheClockDifference) {
    keepSignedIn(ada());
    auto session = makeSession();
    for (auto response :
         {APIBehaviour::ResponseResult::failure(Foundation::URLError(Foundation::URLError::Code::timedOut)),
          APIBehaviour::ResponseResult::retry(Dispatch::DispatchTimeInterval::seconds(1))}) {
        std::optional<Outcome> refreshed;
        session->refreshTokenIfRequired(call(), response, [&](Outcome value) { refreshed = value; });
        ASSERT_TRUE(refreshed.has_value());
        EXPECT_EQ(*refreshed, Outcome::passOn);
    }
    EXPECT_TRUE(shown("[TOKEN] ").empty());
}

TEST_F(TokenRefreshTests, OnlyTheIdentityServicesFirstDateHeaderSetsTheClockDifference) {
    Testing::EnvironmentVariable locale("LC_ALL", "de_DE.UTF-8");
    keepSignedIn(ada());
    refreshStrategy = TokenRefreshStrategy([this](const TevoKit::SSOToken&, const Foundation::Date& date) {
        asked.push_back(date.timeIntervalSince1970());
        return false;
    });
    auto session = makeSession();
    auto coordinator = TevoKit::TokenRefreshCoordinator::create(
        log.logger(), [this] { return now(); }, refreshStrategy);
    coordinator->attach(session);
    auto decide = [&] {
        bool released = false;
        coordinator->refreshTokenIfRequired(call(), request(), [&](APIBehaviour::RequestResult) { released = true; });
        EXPECT_TRUE(waitFor([&] { return released; }));
    };
    auto serviceAnswer = [](std::vector<TevoKit::HTTPHeader> headers) {
        return HTTPResponse(200, std::move(headers), Foundation::Data::fromString("{}"));
    };

    // Another service's clock, however far off, is not the identity service's.
    std::optional<Outcome> outcome;
    coordinator->refreshTokenIfRequired(
        call(), answer(200, {TevoKit::HTTPHeader(TevoKit::HTTPHeaderKey("Date"), "Wed, 15 Nov 2023 00:13:20 GMT")}),
        [&](Outcome value) { outcome = value; });
    ASSERT_TRUE(waitFor([&] { return outcome.has_value(); }));
    EXPECT_EQ(coordinator->timeDelta(), 0);

    coordinator->serviceAnswered(
        serviceAnswer({TevoKit::HTTPHeader(TevoKit::HTTPHeaderKey("dAtE"), "Tue, 14 Nov 2023 22:12:20 GMT")}));
    decide();
    EXPECT_EQ(asked.back(), serviceNow - 60.0);
    EXPECT_EQ(shown("[TOKEN] Updating"),
              std::vector<std::string>{"[TOKEN] Updating Local delta to 60.0, ClientTime: 2023-11-14T22:13:20Z, "
                                       "ServerTime: 2023-11-14T22:12:20Z"});

    coordinator->serviceAnswered(
        serviceAnswer({TevoKit::HTTPHeader(TevoKit::HTTPHeaderKey("Date"), "yesterday"),
                       TevoKit::HTTPHeader(TevoKit::HTTPHeaderKey("Date"), "Tue, 14 Nov 2023 22:13:20 +0000")}));
    decide();
    EXPECT_EQ(asked.back(), serviceNow - 60.0);

    Foundation::NotificationCenter::default_()->post(Foundation::NSSystemClockDidChangeNotification());
    auto resetting = shown("[TOKEN] Resetting");  // the session's coordinator resets too
    ASSERT_FALSE(resetting.empty());
    EXPECT_EQ(resetting.front(), "[TOKEN] Resetting time delta due to NSSystemClockDidChangeNotification");
    decide();
    EXPECT_EQ(asked.back(), static_cast<double>(serviceNow));
}

TEST_F(TokenRefreshTests, AFailedHeartbeatWritesOneLineAndStillReleasesWhatWaited) {
    struct Case {
        HTTPTestAnswer answer;
        std::string line;
        Kind after;
    };
    std::vector<Case> cases{
        {HTTPTestAnswer{401}, "[TOKEN] Heartbeat failed status 401, /v1/api/token/heartbeat", Kind::signedOut},
        {IdentityService::errorBody(-101, "Token expired", 401),
         "[TOKEN] Heartbeat failed status 401, /v1/api/token/heartbeat, reason: Token expired", Kind::signedOut},
        {HTTPTestAnswer{502}, "[TOKEN] Heartbeat failed status 502, /v1/api/token/heartbeat", Kind::signedIn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        auto before = log.entries().size();
        store->removeAll<TevoKit::TokenBox>();
        keepSignedIn(ada());
        auto session = makeSession();
        service.script("POST", "/v1/api/token/heartbeat", c.answer);
        std::optional<Outcome> outcome;
        session->refreshTokenIfRequired(call(), answer(403), [&](Outcome value) { outcome = value; });
        ASSERT_TRUE(waitFor([&] { return outcome.has_value(); }));

        EXPECT_EQ(*outcome, Outcome::retry);
        EXPECT_EQ(session->state().kind(), c.after);
        auto entries = log.entries();
        std::vector<std::string> failed, flushed;
        for (auto entry = entries.begin() + static_cast<std::ptrdiff_t>(before); entry != entries.end(); ++entry) {
            const auto& text = entry->message.value.external();
            if (text.starts_with("[TOKEN] Flushing")) flushed.push_back(text);
            if (!text.starts_with("[TOKEN] Heartbeat failed ")) continue;
            failed.push_back(text);
            EXPECT_EQ(entry->message.level, TevoKit::Logger::Level::error());
            EXPECT_EQ(entry->metadata.function, "sendHeartbeat()");
        }
        EXPECT_EQ(failed, std::vector<std::string>{c.line});
        EXPECT_EQ(flushed,
                  std::vector<std::string>{c.after == Kind::signedIn ? "[TOKEN] Flushing 1 items"
                                                                     : "[TOKEN] Flushing 1 items, not signed in"});
    }
}

TEST_F(TokenRefreshTests, AGoneSessionCountsAsSignedOutAndLetsWaitingCallsGo) {
    keepSignedIn(ada());
    auto session = makeSession();
    makeDue();
    auto coordinator = TevoKit::TokenRefreshCoordinator::create(
        log.logger(), [this] { return now(); }, refreshStrategy);
    coordinator->attach(session);
    bool released = false;
    coordinator->refreshTokenIfRequired(call(), request(), [&](APIBehaviour::RequestResult) { released = true; });
    session.reset();
    ASSERT_TRUE(waitFor([&] { return released; }));

    EXPECT_EQ(shown("[TOKEN] Heartbeat failed "),
              std::vector<std::string>{"[TOKEN] Heartbeat failed " +
                                       TevoKit::OrvaneAuthentication::Error::unauthenticated().description()});
    EXPECT_EQ(shown("[TOKEN] Flushing"), std::vector<std::string>{"[TOKEN] Flushing 1 items, not signed in"});
}

TEST(TokenRefreshStrategy, IntervalIsDueOnlyPastTheDurationFromItsTimestamp) {
    auto token = [](std::string payload) {
        auto record = Testing::IdentityTokens::tokenRecord(
            1, Testing::IdentityTokens::jwtFromText(R"({"alg":"HS256","kid":"k"})", payload),
            Testing::IdentityTokens::infotoken(Testing::IdentityTokens::info("a", {}, {})));
        return Testing::decodeJSON<TevoKit::SSOToken>(Testing::IdentityTokens::json(record));
    };
    auto both = token(R"({"auth":"a","shopperId":"1","cid":"c","iat":1000,"vat":5000})");
    auto iatOnly = token(R"({"auth":"a","shopperId":"1","cid":"c","iat":1000})");
    auto at = [](double seconds) { return Foundation::Date::fromTimeIntervalSince1970(seconds); };
    auto byIat = TokenRefreshStrategy::interval(nullptr, 3600, TokenRefreshStrategy::Timestamp::iat);
    auto byVat = TokenRefreshStrategy::interval(nullptr, 3600, TokenRefreshStrategy::Timestamp::vat);

    EXPECT_FALSE(byIat.isRefreshRequired(both, at(4600)));
    EXPECT_TRUE(byIat.isRefreshRequired(both, at(4601)));
    EXPECT_FALSE(byIat.isRefreshRequired(both, at(0)));
    EXPECT_FALSE(byVat.isRefreshRequired(both, at(4601)));
    EXPECT_TRUE(byVat.isRefreshRequired(both, at(8601)));
    EXPECT_TRUE(byVat.isRefreshRequired(iatOnly, at(4601)));
}

class TokenRefreshBehaviourTests : public TokenRefreshTests {};

TEST_F(TokenRefreshBehaviourTests, ACallIsRetriedOnceAfterItsRenewalAndARefusalAfterItReportsTheFailure) {
    struct Case {
        std::int64_t maxRetryCount;
        std::size_t sends;
    };
    keepSignedIn(ada());
    auto session = makeSession();
    for (const auto& c : {Case{2, 2}, Case{1, 2}, Case{0, 1}}) {
        auto sentBefore = service.resourceTokens().size();
        auto heartbeatsBefore = requestsTo("/v1/api/token/heartbeat").size();
        for (std::size_t index = 0; index < c.sends; ++index) {
            service.script("GET", "/v1/api/my/resource", HTTPTestAnswer{401});
        }
        std::atomic<int> failures = 0;
        auto client = hostClient(session, c.maxRetryCount, [&] { ++failures; });

        auto result = Testing::performOnMain(*client, ResourceOperation(resourceURL()));

        ASSERT_TRUE(result.isFailure()) << c.maxRetryCount;
        EXPECT_TRUE(result.error()->as<TevoKit::HTTPClientError>()) << c.maxRetryCount;
        EXPECT_EQ(service.resourceTokens().size(), sentBefore + c.sends) << c.maxRetryCount;
        EXPECT_EQ(requestsTo("/v1/api/token/heartbeat").size(), heartbeatsBefore + 1) << c.maxRetryCount;
        EXPECT_EQ(failures, 1) << c.maxRetryCount;
        // The call is forgotten: the next one is refused, renewed and retried afresh.
        service.script("GET", "/v1/api/my/resource", HTTPTestAnswer{401});
        EXPECT_EQ(Testing::performOnMain(*client, ResourceOperation(resourceURL())).isSuccess(), c.maxRetryCount > 0)
            << c.maxRetryCount;
        EXPECT_EQ(failures, c.maxRetryCount > 0 ? 1 : 2) << c.maxRetryCount;
    }
}

TEST_F(TokenRefreshBehaviourTests, ConcurrentCallsRefusedOnceShareOneRenewalAndAllSucceed) {
    struct Case {
        std::string name;
        std::function<Foundation::URL(int)> url;
        int calls;
    };
    std::vector<Case> cases{
        {"a hundred calls to one URL", [this](int) { return resourceURL(); }, 100},
        {"two queries on one path",
         [this](int index) { return service.server().url("/v1/api/my/resource?page=" + std::to_string(index)); }, 2},
    };
    for (const auto& c : cases) {
        store->removeAll<TevoKit::TokenBox>();
        auto kept = keepSignedIn(ada());
        service.refuseAtResource(kept.data.raw());
        auto session = makeSession();
        auto heartbeatsBefore = requestsTo("/v1/api/token/heartbeat").size();
        auto sentBefore = service.resourceTokens().size();
        std::atomic<int> failures = 0;
        auto client = hostClient(session, 1, [&] { ++failures; });
        Testing::DeliveredResults<void> delivered;
        std::vector<std::thread> callers;
        for (int index = 0; index < c.calls; ++index) {
            callers.emplace_back([&, index] {
                client->perform(ResourceOperation(c.url(index)), TevoKit::APIBehavioursStrategy::all(),
                                Core::ExecutionContext::main(), delivered.completion());
            });
        }
        for (auto& caller : callers) caller.join();
        ASSERT_TRUE(delivered.waitFor(c.calls)) << c.name;

        EXPECT_EQ(requestsTo("/v1/api/token/heartbeat").size(), heartbeatsBefore + 1) << c.name;
        EXPECT_EQ(failures, 0) << c.name;
        for (const auto& delivery : delivered.deliveries()) EXPECT_TRUE(delivery.result.isSuccess()) << c.name;
        auto tokens = service.resourceTokens();
        auto renewed = session->state().token()->data.raw();
        EXPECT_EQ(std::count(tokens.begin() + sentBefore, tokens.end(), renewed), c.calls) << c.name;
    }
}

TEST_F(TokenRefreshBehaviourTests, AHundredCallsBehindADueTokenShareOneHeartbeatAndCarryTheNewToken) {
    auto kept = keepSignedIn(ada());
    auto session = makeSession();
    makeDue();
    auto client = hostClient(session);
    Testing::DeliveredResults<void> delivered;
    std::vector<std::thread> callers;
    for (int index = 0; index < 100; ++index) {
        callers.emplace_back([&] {
            client->perform(ResourceOperation(resourceURL()), TevoKit::APIBehavioursStrategy::all(),
                            Core::ExecutionContext::main(), delivered.completion());
        });
    }
    for (auto& caller : callers) caller.join();
    ASSERT_TRUE(delivered.waitFor(100));

    EXPECT_EQ(requestsTo("/v1/api/token/heartbeat").size(), 1u);
    auto renewed = session->state().token()->data.raw();
    EXPECT_NE(renewed, kept.data.raw());
    auto tokens = service.resourceTokens();
    ASSERT_EQ(tokens.size(), 100u);
    for (const auto& token : tokens) EXPECT_EQ(token, renewed);
    for (const auto& delivery : delivered.deliveries()) EXPECT_TRUE(delivery.result.isSuccess());
}

TEST_F(TokenRefreshBehaviourTests, AFailedRenewalBacksOffFromFiveSecondsDoublingAndASuccessResetsIt) {
    Dispatch::ManualClock clock;
    keepSignedIn(ada());
    auto session = makeSession();
    makeDue();
    std::atomic<int> failures = 0;
    auto client = hostClient(session, 2, [&] { ++failures; });
    auto heartbeats = [&] { return requestsTo("/v1/api/token/heartbeat").size(); };
    struct Step {
        double wait;  // seconds on the dispatch clock before the call
        std::size_t heartbeats;
    };
    auto run = [&](std::vector<Step> steps) {
        for (const auto& step : steps) {
            clock.advance(step.wait);
            EXPECT_TRUE(Testing::performOnMain(*client, ResourceOperation(resourceURL())).isSuccess());
            EXPECT_EQ(heartbeats(), step.heartbeats) << "after " << step.wait;
        }
    };
    for (int index = 0; index < 3; ++index) service.script("POST", "/v1/api/token/heartbeat", HTTPTestAnswer{502});

    // One renewal per call, failing: the call goes out with the token it has; none again within 5 s, then
    // within 10 s.
    run({{0, 1}, {0, 1}, {4.9, 1}, {0.2, 2}, {9.8, 2}, {0.3, 3}, {19.8, 3}});
    // The fourth renewal succeeds.
    run({{0.3, 4}});
    EXPECT_EQ(session->state().kind(), Kind::signedIn);

    // Due again later: after the success the back-off starts over from 5 s.
    advanceClock(3601);
    service.setNow(serviceNow + 2 * 3601);
    service.script("POST", "/v1/api/token/heartbeat", HTTPTestAnswer{502});
    run({{0, 5}, {4.9, 5}, {0.2, 6}});
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(service.resourceTokens().size(), 11u);
}

TEST_F(TokenRefreshBehaviourTests, AnotherServicesClockNeverMakesATokenDue) {
    keepSignedIn(ada());
    auto session = makeSession();
    std::atomic<int> failures = 0;
    auto client = hostClient(session, 2, [&] { ++failures; });
    for (int index = 0; index < 3; ++index) {
        // Two hours ahead of the device and of the identity service.
        service.script(
            "GET", "/v1/api/my/resource",
            HTTPTestAnswer{
                .status = 200, .headers = {{"Date", "Wed, 15 Nov 2023 00:13:20 +0000"}}, .body = R"({"code": 1})"});
    }

    for (int index = 0; index < 3; ++index) {
        EXPECT_TRUE(Testing::performOnMain(*client, ResourceOperation(resourceURL())).isSuccess());
    }

    EXPECT_TRUE(requestsTo("/v1/api/token/heartbeat").empty());
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(shown("[TOKEN] Updating").empty());
}

TEST_F(TokenRefreshBehaviourTests, ATokenJustReceivedIsNotDueWhateverTheClockDifference) {
    service.addAccount(ada());
    // The identity service's clock a minute behind the device's, and a rule that finds every token due.
    service.setNow(serviceNow - 60);
    refreshStrategy = TokenRefreshStrategy([](const TevoKit::SSOToken&, const Foundation::Date&) { return true; });
    auto session = makeSession();
    session->signIn(TevoKit::SignInStrategy::username("ada", "correct horse"));
    ASSERT_TRUE(waitForStates(1));
    auto updating = shown("[TOKEN] Updating Local delta to 60.0,");
    EXPECT_FALSE(updating.empty());
    auto client = hostClient(session);
    auto heartbeatsAfter = [&](double seconds) {
        advanceClock(seconds);
        EXPECT_TRUE(Testing::performOnMain(*client, ResourceOperation(resourceURL())).isSuccess());
        return requestsTo("/v1/api/token/heartbeat").size();
    };

    EXPECT_EQ(heartbeatsAfter(0), 0u);
    EXPECT_EQ(heartbeatsAfter(59), 0u);
    EXPECT_EQ(heartbeatsAfter(2), 1u);
    EXPECT_EQ(heartbeatsAfter(0), 1u);  // the renewed token is just received in turn
}

TEST_F(TokenRefreshBehaviourTests, AFailedRenewalKeepsTheOldTokenAndReleasesTheCalls) {
    struct Case {
        std::string name;
        HTTPTestAnswer answer;
    };
    service.addAccount(ada());
    auto record = Testing::IdentityTokens::json(service.tokenRecord("ada"));
    std::vector<Case> cases{
        {"cut short", HTTPTestAnswer{.status = 200, .body = record, .bodyBytesSent = record.size() / 2}},
        {"garbage", IdentityService::garbage()},
        {"server error", HTTPTestAnswer{502}},
        {"stalled", HTTPTestAnswer{.status = 200, .body = record, .delay = std::chrono::milliseconds(3000)}},
    };
    urlConfiguration.timeoutIntervalForResource = 0.5;
    // Due once: the calls released after the failed renewal do not start another.
    auto due = std::make_shared<std::atomic<bool>>();
    refreshStrategy =
        TokenRefreshStrategy([due](const TevoKit::SSOToken&, const Foundation::Date&) { return due->exchange(false); });
    for (const auto& c : cases) {
        *due = true;
        auto failedBefore = shown("[TOKEN] Heartbeat failed ").size();
        auto callsBefore = service.resourceTokens().size();
        store->removeAll<TevoKit::TokenBox>();
        clockOffset = 0;
        service.setNow(serviceNow);
        auto kept = keepSignedIn(ada());
        auto session = makeSession();
        service.script("POST", "/v1/api/token/heartbeat", c.answer);
        auto client = hostClient(session);
        Testing::DeliveredResults<void> delivered;
        for (int index = 0; index < 3; ++index) {
            client->perform(ResourceOperation(resourceURL()), TevoKit::APIBehavioursStrategy::all(),
                            Core::ExecutionContext::main(), delivered.completion());
        }
        ASSERT_TRUE(delivered.waitFor(3)) << c.name;
        EXPECT_EQ(session->state().kind(), Kind::signedIn) << c.name;
        EXPECT_EQ(session->state().token()->data.raw(), kept.data.raw()) << c.name;
        EXPECT_EQ(storedToken(), kept) << c.name;
        EXPECT_EQ(shown("[TOKEN] Heartbeat failed ").size(), failedBefore + 1) << c.name;
        auto tokens = service.resourceTokens();
        ASSERT_EQ(tokens.size(), callsBefore + 3) << c.name;
        for (auto token = tokens.begin() + callsBefore; token != tokens.end(); ++token) {
            EXPECT_EQ(*token, kept.data.raw()) << c.name;
        }
    }
}

}  // namespace

namespace {

TEST_F(TokenRefreshBehaviourTests, ASignOutDuringARenewalIsNotUndoneByItsAnswer) {
    keepSignedIn(ada());
    auto session = makeSession();
    makeDue();
    auto renewal = IdentityService::json(service.tokenRecord("ada"));
    renewal.delay = std::chrono::milliseconds(300);
    service.script("POST", "/v1/api/token/heartbeat", renewal);
    auto client = hostClient(session);
    Testing::DeliveredResults<void> delivered;
    client->perform(ResourceOperation(resourceURL()), TevoKit::APIBehavioursStrategy::all(),
                    Core::ExecutionContext::main(), delivered.completion());
    ASSERT_TRUE(waitFor([&] { return !requestsTo("/v1/api/token/heartbeat").empty(); }));

    session->signOut();
    ASSERT_TRUE(delivered.waitFor(1));

    EXPECT_EQ(session->state().kind(), Kind::signedOut);
    EXPECT_FALSE(session->state().error());
    EXPECT_FALSE(storedToken());
    EXPECT_EQ(shown("[TOKEN] Flushing"), std::vector<std::string>{"[TOKEN] Flushing 1 items, not signed in"});
}

}  // namespace
