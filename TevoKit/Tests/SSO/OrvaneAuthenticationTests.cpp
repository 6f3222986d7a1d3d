#include "TevoKit/Sources/SSO/OrvaneAuthentication.hpp"

#include <gtest/gtest.h>

#include "Platform/Foundation/URL/URLError.hpp"
#include "TevoKit/Sources/Networking/Errors/HTTPStatusError.hpp"
#include "TevoKit/Sources/Networking/OrvaneAPIError.hpp"
#include "TevoKit/Sources/SSO/SSOEnvironment.hpp"
#include "TevoKit/Sources/Storage/DataStore/Stores/BinaryDataStore.hpp"
#include "TevoKit/Tests/SSO/SessionTest.hpp"
#include "testing/TemporaryDirectory.hpp"

namespace {

using namespace SessionTest;
using TevoKit::SignInStrategy;
using TevoKit::SignUpStrategy;
using APIErrorKind = OrvaneAuthentication::APIError::Kind;
using ErrorKind = OrvaneAuthentication::Error::Kind;

class OrvaneAuthenticationTests : public ::SessionTest::SessionTest {};

TEST_F(OrvaneAuthenticationTests, StartsSignedInWithAStoredTokenAndSignedOutWithout) {
    auto emptySession = makeSession();
    EXPECT_EQ(emptySession->state().kind(), Kind::signedOut);
    EXPECT_FALSE(emptySession->state().error());

    auto kept = keepSignedIn(ada());
    auto session = makeSession();

    ASSERT_EQ(session->state().kind(), Kind::signedIn);
    EXPECT_EQ(session->state().token()->data.raw(), kept.data.raw());
    EXPECT_TRUE(delegate->states.empty());
    EXPECT_TRUE(service.requests().empty());
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(OrvaneAuthenticationTests, APasswordSignInEndsSignedInWithTheTokenStored) {
    service.addAccount(ada());
    auto session = makeSession();

    session->signIn(SignInStrategy::username("ada", "correct horse"));
    EXPECT_TRUE(delegate->states.empty());
    ASSERT_TRUE(waitForStates(1));

    ASSERT_EQ(delegate->kinds(), std::vector<Kind>{Kind::signedIn});
    auto token = *session->state().token();
    EXPECT_EQ(storedToken(), token);
    EXPECT_EQ(token.infotoken.value().username, "ada");
    auto sent = requestsTo("/v1/api/token").at(0);
    EXPECT_EQ(sent.header("Content-Type"), "application/json");
    EXPECT_EQ(sent.header("User-Agent"), "SessionTests/1.0");
    EXPECT_EQ(sent.header("Authorization"), std::nullopt);
}

TEST_F(OrvaneAuthenticationTests, ASignUpEndsSignedInAndItsRefusalSignedOutWithTheServicesKind) {
    auto session = makeSession();
    session->signUp(SignUpStrategy::email("grace@example.com", "grace", "pw", "app-1"));
    ASSERT_TRUE(waitForStates(1));
    ASSERT_EQ(session->state().kind(), Kind::signedIn);
    EXPECT_EQ(session->state().token()->infotoken.value().username, "grace");
    EXPECT_EQ(shield->protectedRequests().size(), 1u);

    session->signOut();
    session->signUp(SignUpStrategy::email("grace@example.com", "grace", "pw", "app-1"));
    ASSERT_TRUE(waitForStates(3));
    auto error = signInError(session->state().error());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), ErrorKind::api);
    EXPECT_EQ(error->apiError()->kind(), APIErrorKind::userTaken);
    EXPECT_EQ(error->message(), "Username taken");
    EXPECT_FALSE(storedToken());
}

TEST_F(OrvaneAuthenticationTests, AFailedSignInSignsOutWithTheMappedErrorAndRemovesTheRecord) {
    struct Case {
        Testing::HTTPTestAnswer answer;
        std::function<void(const Base::AnyError&)> check;
    };
    std::vector<Case> cases{
        {Testing::IdentityService::errorBody(-13, "Captcha required"),
         [](const Base::AnyError& error) {
             auto mapped = error.as<OrvaneAuthentication::Error>();
             ASSERT_TRUE(mapped);
             EXPECT_EQ(mapped->apiError()->kind(), APIErrorKind::captcha);
             EXPECT_EQ(mapped->message(), "Captcha required");
         }},
        {Testing::IdentityService::garbage(),
         [](const Base::AnyError& error) { EXPECT_TRUE(error.as<Foundation::DecodingError>()); }},
        {Testing::HTTPTestAnswer{503},
         [](const Base::AnyError& error) { EXPECT_TRUE(error.as<TevoKit::HTTPServerError>()); }},
    };
    service.addAccount(ada());
    for (std::size_t index = 0; index < cases.size(); ++index) {
        keepSignedIn(ada());
        auto session = makeSession();
        session->refreshSignIn();
        service.script("POST", "/v1/api/token", cases[index].answer);
        session->signIn(SignInStrategy::username("ada", "correct horse"));
        ASSERT_TRUE(waitFor([&] { return session->state().kind() == Kind::signedOut; })) << index;
        cases[index].check(*session->state().error());
        EXPECT_FALSE(storedToken()) << index;
    }
}

TEST_F(OrvaneAuthenticationTests, AnAnswerOfACancelledOrReplacedOperationChangesNothing) {
    using Start = std::function<void(OrvaneAuthentication&)>;
    struct Case {
        std::string name;
        Start first;
        // The first request's path, when it is held on the wire; else it is answered before the second starts,
        // its completion still waiting on the main queue.
        std::optional<std::string> heldPath;
        Start second;
        std::string signedInAs;
    };
    auto signUp = [](std::string username) -> Start {
        return [username](OrvaneAuthentication& session) {
            session.signUp(SignUpStrategy::email(username + "@example.com", username, "pw", "app-1"));
        };
    };
    Start signIn = [](OrvaneAuthentication& session) {
        session.signIn(SignInStrategy::username("ada", "correct horse"));
    };
    const std::string create = "/v1/api/idp/native/app-1/user/create";
    std::vector<Case> cases{
        {"a sign-up cancelled on the wire", signUp("grace"), create, signUp("linus"), "linus"},
        {"a sign-up answered before the second", signUp("hedy"), std::nullopt, signUp("alan"), "alan"},
        {"a sign-in cancelled on the wire", signIn, "/v1/api/token", signUp("barbara"), "barbara"},
        {"a sign-up answered before a sign-in", signUp("edsger"), std::nullopt, signIn, "ada"},
    };
    service.addAccount(ada());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store->removeAll<TevoKit::TokenBox>();
        auto session = makeSession();
        delegate->states.clear();
        auto completed = recorder->completions().size();
        auto received = service.requests().size();
        if (c.heldPath) {
            service.script(
                "POST", *c.heldPath,
                Testing::HTTPTestAnswer{.status = 200, .body = "{}", .delay = std::chrono::milliseconds(2000)});
        }

        c.first(*session);
        if (c.heldPath) {
            ASSERT_TRUE(service.server().waitForRequests(received + 1, std::chrono::seconds(5)));
        } else {
            ASSERT_TRUE(waitFor([&] { return recorder->completions().size() > completed; }));
        }
        c.second(*session);
        ASSERT_TRUE(waitForStates(1));
        settle();

        ASSERT_EQ(delegate->kinds(), std::vector<Kind>{Kind::signedIn});
        EXPECT_EQ(session->state().token()->infotoken.value().username, c.signedInAs);
        EXPECT_EQ(storedToken()->infotoken.value().username, c.signedInAs);
    }
}

TEST_F(OrvaneAuthenticationTests, AnAnswerOverTheBoundFailsAsTooLongWhileTheHostsTighterBoundStays) {
    struct Case {
        std::optional<std::size_t> hostBound;
        std::size_t reasonSize;
        bool tooLong;
    };
    service.addAccount(ada());
    for (const auto& c :
         {Case{std::nullopt, 2 * OrvaneAuthentication::maximumAnswerSize, true},
          Case{std::nullopt, OrvaneAuthentication::maximumAnswerSize / 2, false}, Case{4096, 8192, true}}) {
        urlConfiguration.maximumResponseSize = c.hostBound;
        auto session = makeSession();
        delegate->states.clear();
        service.script("POST", "/v1/api/token",
                       Testing::IdentityService::errorBody(-1, std::string(c.reasonSize, 'r'), 400));
        session->signIn(SignInStrategy::username("ada", "correct horse"));
        ASSERT_TRUE(waitForStates(1)) << c.reasonSize;

        auto error = session->state().error();
        ASSERT_TRUE(error) << c.reasonSize;
        auto urlError = error->as<Foundation::URLError>();
        EXPECT_EQ(urlError && urlError->code() == Foundation::URLError::Code::dataLengthExceedsMaximum, c.tooLong)
            << c.reasonSize;
        if (!c.tooLong) {
            EXPECT_EQ(signInError(error)->kind(), ErrorKind::api) << c.reasonSize;
        }
    }
}

TEST_F(OrvaneAuthenticationTests, WhatIsReadFromTheStateAsReturnedOutlivesIt) {
    auto kept = keepSignedIn(ada());
    auto session = makeSession();

    auto token = session->state().token();
    auto error = session->state().error();

    ASSERT_TRUE(token);
    EXPECT_EQ(token->data.raw(), kept.data.raw());
    EXPECT_FALSE(error);
    if (auto held = session->state().token()) {
        EXPECT_EQ(held->infotoken.value().username, "ada");
    }
}

using OrvaneAuthenticationDeathTest = OrvaneAuthenticationTests;

TEST_F(OrvaneAuthenticationDeathTest, ASessionWithoutAShieldStopsAtCreationNamingTheField) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    shield = nullptr;
    EXPECT_DEATH(makeSession(), "Config.shield is null");
}

TEST_F(OrvaneAuthenticationTests, RefusalsWriteOneErrorLineAndChangeNothing) {
    struct Case {
        Kind state;
        std::string operation;
        std::string function;
        std::string text;
    };
    const std::vector<Case> cases{
        {Kind::signedIn, "signIn", "signIn(with:)", "Invalid sign in attempt. Already signed in"},
        {Kind::secondFactor, "signIn", "signIn(with:)",
         "Invalid sign in attempt. A sign in attempt is already in progress"},
        {Kind::verificationRequired, "signIn", "signIn(with:)",
         "Invalid sign in attempt. A sign in attempt is already in progress"},
        {Kind::signedIn, "signUp", "signUp(with:)", "Invalid sign up attempt. Already signed in"},
        {Kind::refresh, "signUp", "signUp(with:)", "Invalid sign up attempt. Already signed in"},
        {Kind::secondFactor, "signUp", "signUp(with:)",
         "Invalid sign up attempt. A sign in attempt is already in progress"},
        {Kind::signedOut, "upgrade", "upgradeToSecondFactor()", "Invalid upgrade attempt. Not signed in"},
        {Kind::verificationRequired, "upgrade", "upgradeToSecondFactor()", "Invalid upgrade attempt. Not signed in"},
        {Kind::refresh, "upgrade", "upgradeToSecondFactor()",
         "Invalid upgrade attempt. A refresh attempt is in progress"},
        {Kind::refresh, "refresh", "refreshSignIn()",
         "Invalid refresh attempt. A refresh attempt is already in progress"},
        {Kind::secondFactor, "refresh", "refreshSignIn()", "Invalid refresh attempt. Not signed in"},
        {Kind::signedOut, "refresh", "refreshSignIn()", "Invalid refresh attempt. Not signed in"},
        {Kind::secondFactor, "heartbeat", "sendHeartbeat(complete:)",
         "Invalid heartbeat attempt. A sign in attempt is currently in progress"},
        {Kind::signedOut, "heartbeat", "sendHeartbeat(complete:)", "Invalid heartbeat attempt. Not signed in"},
        {Kind::refresh, "plainHeartbeat", "sendHeartbeat(complete:)",
         "Invalid heartbeat attempt. A refresh attempt is currently in progress"},
    };
    auto smsAccount = withFactors({sms()});
    smsAccount.username = "sms";
    auto verifying = askingForVerification();
    verifying.username = "verifying";
    service.addAccount(ada());
    service.addAccount(smsAccount);
    service.addAccount(verifying);
    for (const auto& c : cases) {
        store->removeAll<TevoKit::TokenBox>();
        if (c.state == Kind::signedIn || c.state == Kind::refresh) keepSignedIn(ada());
        auto session = makeSession();
        if (c.state == Kind::refresh) session->refreshSignIn();
        if (c.state == Kind::secondFactor || c.state == Kind::verificationRequired) {
            session->signIn(
                SignInStrategy::username(c.state == Kind::secondFactor ? "sms" : "verifying", "correct horse"));
            ASSERT_TRUE(waitFor([&] { return session->state().kind() == c.state; }));
        }
        auto told = delegate->states.size();
        auto requests = service.requests().size();
        auto logged = log.entries().size();

        std::optional<Base::Result<TevoKit::SSOToken>> completed;
        if (c.operation == "signIn") session->signIn(SignInStrategy::username("ada", "correct horse"));
        if (c.operation == "signUp") session->signUp(SignUpStrategy::email("x@example.com", "xyz", "pw", "app"));
        if (c.operation == "upgrade") session->upgradeToSecondFactor();
        if (c.operation == "refresh") session->refreshSignIn();
        if (c.operation == "heartbeat")
            session->sendHeartbeat([&](Base::Result<TevoKit::SSOToken> r) { completed = r; });
        if (c.operation == "plainHeartbeat") session->sendHeartbeat();
        settle();

        auto entries = log.entries();
        ASSERT_EQ(entries.size(), logged + 1) << c.text;
        EXPECT_EQ(entries.back().message.level, TevoKit::Logger::Level::error());
        EXPECT_EQ(entries.back().message.value.external(), "[DEFAULT] " + c.text);
        EXPECT_EQ(entries.back().metadata.function, c.function);
        EXPECT_EQ(session->state().kind(), c.state) << c.text;
        EXPECT_EQ(delegate->states.size(), told) << c.text;
        EXPECT_EQ(service.requests().size(), requests) << c.text;
        if (c.operation == "heartbeat") {
            ASSERT_TRUE(completed) << c.text;
            EXPECT_EQ(signInError(*completed->error())->kind(), ErrorKind::unauthenticated);
        }
    }
}

TEST_F(OrvaneAuthenticationTests, SignOutRemovesTheRecordAndTellsTheDelegateEvenFromInsideItsCall) {
    keepSignedIn(ada());
    auto session = makeSession();
    int nested = 0;
    delegate->onChange = [&](OrvaneAuthentication& changed) {
        if (changed.state().kind() == Kind::refresh && nested++ == 0) changed.signOut();
    };

    session->refreshSignIn();

    EXPECT_EQ(delegate->kinds(), (std::vector<Kind>{Kind::refresh, Kind::signedOut}));
    EXPECT_FALSE(storedToken());
    session->signOut();
    EXPECT_EQ(delegate->kinds(), (std::vector<Kind>{Kind::refresh, Kind::signedOut, Kind::signedOut}));
    EXPECT_FALSE(delegate->states.back().error());
}

TEST_F(OrvaneAuthenticationTests, CancellingARefreshStepReturnsToTheSameToken) {
    auto kept = keepSignedIn(ada());
    auto session = makeSession();

    session->refreshSignIn();
    session->state().refreshStep()->cancel();

    EXPECT_EQ(delegate->kinds(), (std::vector<Kind>{Kind::refresh, Kind::signedIn}));
    EXPECT_EQ(session->state().token()->data.raw(), kept.data.raw());
    EXPECT_EQ(storedToken(), kept);
}

TEST_F(OrvaneAuthenticationTests, AnswersAndStepsMadeBeforeASignOutChangeNothingAfterIt) {
    service.addAccount(ada());
    service.script("POST", "/v1/api/token",
                   Testing::HTTPTestAnswer{.status = 200,
                                           .body = Testing::IdentityTokens::json(service.tokenRecord("ada")),
                                           .delay = std::chrono::milliseconds(300)});
    auto session = makeSession();
    session->signIn(SignInStrategy::username("ada", "correct horse"));
    ASSERT_TRUE(service.server().waitForRequests(1, std::chrono::seconds(5)));
    session->signOut();
    ASSERT_TRUE(waitForCompletedCalls(1));
    EXPECT_EQ(delegate->kinds(), std::vector<Kind>{Kind::signedOut});
    EXPECT_FALSE(storedToken());

    keepSignedIn(ada());
    auto again = makeSession();
    again->refreshSignIn();
    auto step = *again->state().refreshStep();
    again->signOut();
    step.cancel();
    EXPECT_EQ(again->state().kind(), Kind::signedOut);
}

TEST_F(OrvaneAuthenticationTests, TheTokenOutlivesTheSessionInThePropertyListFileStore) {
    Testing::TemporaryDirectory base;
    TevoKit::StorageDirectory directory([path = base.path()](const Foundation::FileManager&) { return path; });
    auto fileStore = [&] {
        return TevoKit::binaryStore(TevoKit::MemoryDataStore::create(), "Session", Foundation::FileManager::default_(),
                                    directory, log.logger());
    };
    service.addAccount(ada());
    store = fileStore();
    auto session = makeSession();
    session->signIn(SignInStrategy::username("ada", "correct horse"));
    ASSERT_TRUE(waitForStates(1));
    auto token = *session->state().token();
    session.reset();

    store = fileStore();
    auto relaunched = makeSession();
    ASSERT_EQ(relaunched->state().kind(), Kind::signedIn);
    EXPECT_EQ(relaunched->state().token()->data.raw(), token.data.raw());
    EXPECT_EQ(relaunched->state().token()->infotoken.raw(), token.infotoken.raw());
    relaunched->signOut();

    store = fileStore();
    EXPECT_EQ(makeSession()->state().kind(), Kind::signedOut);
}

TEST_F(OrvaneAuthenticationTests, AReleasedSessionIgnoresItsLateAnswer) {
    service.addAccount(ada());
    service.script("POST", "/v1/api/token",
                   Testing::HTTPTestAnswer{.status = 200,
                                           .body = Testing::IdentityTokens::json(service.tokenRecord("ada")),
                                           .delay = std::chrono::milliseconds(200)});
    auto session = makeSession();
    std::weak_ptr<OrvaneAuthentication> weak = session;
    session->signIn(SignInStrategy::username("ada", "correct horse"));
    session.reset();

    EXPECT_TRUE(weak.expired());
    ASSERT_TRUE(waitForCompletedCalls(1));
    EXPECT_TRUE(delegate->states.empty());
    EXPECT_FALSE(storedToken());
}

TEST(SSOEnvironment, AddressesAreHTTPSHostsWithoutAPath) {
    for (const auto& url :
         {TevoKit::ssoProduction(), TevoKit::ssoOte(), TevoKit::ssoTest(), TevoKit::ssoDevelopment()}) {
        EXPECT_TRUE(url.absoluteString().starts_with("https://")) << url.absoluteString();
        EXPECT_EQ(url.absoluteString().find('/', 8), std::string::npos) << url.absoluteString();
    }
}

}  // namespace
