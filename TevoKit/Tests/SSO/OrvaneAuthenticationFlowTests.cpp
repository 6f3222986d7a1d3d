// The second-factor and contact-verification flows and the heartbeat of the session.
#include <gtest/gtest.h>

#include "TevoKit/Sources/Networking/Errors/HTTPStatusError.hpp"
#include "TevoKit/Sources/Networking/OrvaneAPIError.hpp"
#include "TevoKit/Sources/SSO/Operations/TokenRefreshOperation.hpp"
#include "TevoKit/Tests/SSO/SessionTest.hpp"

namespace {

using namespace SessionTest;
using Testing::HTTPTestAnswer;
using Testing::IdentityService;
using TevoKit::SignInStrategy;
using APIErrorKind = OrvaneAuthentication::APIError::Kind;
using ErrorKind = OrvaneAuthentication::Error::Kind;

class SecondFactorTests : public ::SessionTest::SessionTest {
protected:
    // Signs the account in and waits for the first state the sign-in reaches.
    std::shared_ptr<OrvaneAuthentication> signInTo(const Testing::IdentityAccount& account,
                                                   std::vector<TevoKit::Factor::Kind> excluded = {}) {
        service.addAccount(account);
        auto session = makeSession(std::move(excluded));
        session->signIn(SignInStrategy::username(account.username, account.password));
        EXPECT_TRUE(waitForStates(1));
        return session;
    }
    // Signed in with a kept token, then upgraded to the second-factor step.
    std::shared_ptr<OrvaneAuthentication> upgraded() {
        auto session = makeSession();
        session->upgradeToSecondFactor();
        EXPECT_TRUE(waitForStates(1));
        return session;
    }
    static std::vector<std::string> ids(const std::vector<TevoKit::Factor>& factors) {
        std::vector<std::string> out;
        for (const auto& factor : factors) out.push_back(factor.id().rawValue);
        return out;
    }
};

TEST_F(SecondFactorTests, OffersTheFirstDefaultFactorOfTheUsableOnes) {
    struct Case {
        std::vector<Testing::IdentityFactor> factors;
        std::vector<TevoKit::Factor::Kind> excluded;
        std::string chosen;
        std::vector<std::string> others;
    };
    const std::vector<Case> cases{
        {{app("A", false), sms("B", true), sms("C", true)}, {}, "B", {"A", "C"}},
        {{app("A", false), sms("B", false)}, {}, "A", {"B"}},
        {{sms("B", true), app("A", false), sms("B", true)}, {}, "B", {"A"}},
        {{sms("B", true), app("A", false)}, {TevoKit::Factor::Kind::sms()}, "A", {}},
    };
    for (const auto& c : cases) {
        delegate->states.clear();
        auto session = signInTo(withFactors(c.factors), c.excluded);
        auto state = session->state();
        ASSERT_EQ(state.kind(), Kind::secondFactor) << c.chosen;
        EXPECT_EQ(state.secondFactorStep()->factor().id().rawValue, c.chosen);
        EXPECT_EQ(ids(state.secondFactorStep()->otherFactors()), c.others) << c.chosen;
        EXPECT_FALSE(state.error());
    }
    EXPECT_TRUE(requestsTo("/v1/api/my/factors/B/challenge").empty());
}

TEST_F(SecondFactorTests, AnEmptyUsableListSignsOutWithItsLogLine) {
    auto session = signInTo(withFactors({sms()}), {TevoKit::Factor::Kind::sms()});

    ASSERT_EQ(session->state().kind(), Kind::signedOut);
    EXPECT_EQ(signInError(session->state().error())->kind(), ErrorKind::emptyFactorsList);
    EXPECT_EQ(shown("[NETWORK] Received"),
              std::vector<std::string>{"[NETWORK] Received empty factors list and cannot continue. Signing out."});
}

TEST_F(SecondFactorTests, AWrongCodeStaysInTheStepAndTheRightOneSignsIn) {
    service.setCode("739105");
    auto session = signInTo(withFactors({sms()}));
    auto step = *session->state().secondFactorStep();

    step.submit("000000");
    ASSERT_TRUE(waitForStates(2));
    auto refused = session->state();
    ASSERT_EQ(refused.kind(), Kind::secondFactor);
    EXPECT_EQ(refused.secondFactorStep()->factor(), step.factor());
    auto error = signInError(refused.error());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->apiError()->kind(), APIErrorKind::unsuccessfulAttempt);
    EXPECT_EQ(error->message(), "Invalid code");

    refused.secondFactorStep()->submit("739105");
    ASSERT_TRUE(waitForStates(3));
    EXPECT_EQ(delegate->kinds(), (std::vector<Kind>{Kind::secondFactor, Kind::secondFactor, Kind::signedIn}));
    EXPECT_EQ(storedToken(), *session->state().token());
    auto submitted = Foundation::JSONSerialization::jsonObject(
        Foundation::Data::fromString(requestsTo("/v1/api/token").back().body));
    EXPECT_EQ(*submitted.objectValue()->find("factor"), Foundation::Value("p_sms"));
    EXPECT_TRUE(requestsTo("/v1/api/my/factors/12/challenge").empty());
}

TEST_F(SecondFactorTests, AnotherSubmitFailureSignsASignInOutButKeepsAnUpgradeInTheStep) {
    auto account = withFactors({app()});
    auto session = signInTo(account);
    service.script("POST", "/v1/api/token", HTTPTestAnswer{503});
    session->state().secondFactorStep()->submit("1");
    ASSERT_TRUE(waitForStates(2));
    EXPECT_EQ(session->state().kind(), Kind::signedOut);
    EXPECT_TRUE(session->state().error()->as<TevoKit::HTTPServerError>());

    delegate->states.clear();
    auto kept = keepSignedIn(account);
    auto upgrading = upgraded();
    service.script("POST", "/v1/api/token", HTTPTestAnswer{503});
    upgrading->state().secondFactorStep()->submit("1");
    ASSERT_TRUE(waitForStates(2));
    EXPECT_EQ(upgrading->state().kind(), Kind::secondFactor);
    EXPECT_TRUE(upgrading->state().error()->as<TevoKit::HTTPServerError>());
    EXPECT_EQ(storedToken(), kept);

    upgrading->state().secondFactorStep()->cancel();
    EXPECT_EQ(upgrading->state().token()->data.raw(), kept.data.raw());
    EXPECT_EQ(storedToken(), kept);
}

TEST_F(SecondFactorTests, AnUpgradeToATextMessageResendsAtOnceAndItsSubmitReplacesTheToken) {
    auto account = withFactors({sms()});
    auto kept = keepSignedIn(account);
    auto session = upgraded();
    ASSERT_EQ(session->state().kind(), Kind::secondFactor);
    EXPECT_EQ(requestsTo("/v1/api/my/factors").at(0).header("Authorization"), "sso-jwt " + kept.data.raw());

    ASSERT_TRUE(waitFor([&] { return shown("[DEFAULT] Resending").size() == 1; }));
    EXPECT_EQ(service.resentFactors(), std::vector<std::string>{"12"});
    EXPECT_EQ(shown("[DEFAULT] Resending"), std::vector<std::string>{"[DEFAULT] Resending factor for: '12'"});
    EXPECT_EQ(delegate->states.size(), 1u);

    service.script("POST", "/v1/api/token", IdentityService::json(service.tokenRecord(account.username)));
    session->state().secondFactorStep()->submit("1");
    ASSERT_TRUE(waitForStates(2));
    ASSERT_EQ(session->state().kind(), Kind::signedIn);
    EXPECT_NE(session->state().token()->data.raw(), kept.data.raw());
    EXPECT_EQ(storedToken(), *session->state().token());
}

TEST_F(SecondFactorTests, ASecondUpgradeInARowStartsFromTheTokenOfTheFirstAndCancelsBackToIt) {
    auto account = withFactors({app()});
    auto kept = keepSignedIn(account);
    auto session = upgraded();
    service.script("POST", "/v1/api/token", IdentityService::json(service.tokenRecord(account.username)));
    session->state().secondFactorStep()->submit("1");
    ASSERT_TRUE(waitForStates(2));
    auto first = *session->state().token();
    ASSERT_NE(first.data.raw(), kept.data.raw());

    session->upgradeToSecondFactor();
    ASSERT_TRUE(waitForStates(3));
    ASSERT_EQ(session->state().kind(), Kind::secondFactor);
    EXPECT_EQ(requestsTo("/v1/api/my/factors").back().header("Authorization"), "sso-jwt " + first.data.raw());
    session->state().secondFactorStep()->cancel();

    EXPECT_EQ(delegate->kinds(),
              (std::vector<Kind>{Kind::secondFactor, Kind::signedIn, Kind::secondFactor, Kind::signedIn}));
    EXPECT_EQ(session->state().token()->data.raw(), first.data.raw());
    EXPECT_EQ(storedToken(), first);
}

TEST_F(SecondFactorTests, AFailedResendOfASignInAndAFailedFactorListSignOut) {
    auto session = signInTo(withFactors({sms()}));
    service.script("POST", "/v1/api/my/factors/12/challenge", IdentityService::errorBody(-1, "Unknown factor"));
    session->state().secondFactorStep()->resend();
    ASSERT_TRUE(waitForStates(2));
    EXPECT_EQ(session->state().kind(), Kind::signedOut);
    EXPECT_TRUE(session->state().error()->as<TevoKit::OrvaneAPIError>());

    delegate->states.clear();
    auto kept = keepSignedIn(ada());
    auto upgrading = makeSession();
    service.script("GET", "/v1/api/my/factors", IdentityService::garbage());
    upgrading->upgradeToSecondFactor();
    ASSERT_TRUE(waitForStates(1));
    EXPECT_EQ(upgrading->state().kind(), Kind::signedOut);
    EXPECT_FALSE(storedToken());
    auto lines = shown("[NETWORK] Error encountered while retrieving factors. Signing out. Error: ");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "[NETWORK] Error encountered while retrieving factors. Signing out. Error: " +
                            upgrading->state().error()->description());
}

TEST_F(SecondFactorTests, CancellingASignInsStepSignsOutAndADroppedStepFreesTheSession) {
    auto session = signInTo(withFactors({sms()}));
    auto step = *session->state().secondFactorStep();
    step.cancel();
    EXPECT_EQ(delegate->kinds(), (std::vector<Kind>{Kind::secondFactor, Kind::signedOut}));
    EXPECT_FALSE(session->state().error());

    std::weak_ptr<OrvaneAuthentication> weak = session;
    delegate->states.clear();
    session.reset();
    EXPECT_TRUE(weak.expired());
    step.submit(service.code());  // the session is gone: the answer is dropped
    ASSERT_TRUE(waitForCompletedCalls(3));
    EXPECT_TRUE(delegate->states.empty());
}

class VerificationTests : public SecondFactorTests {};

TEST_F(VerificationTests, ACodeRequestedForAContactSignsInAfterAWrongOne) {
    service.setCode("582039");
    auto session = signInTo(askingForVerification());
    ASSERT_EQ(session->state().kind(), Kind::verificationRequired);
    auto step = *session->state().verificationStep();
    ASSERT_EQ(step.contacts().size(), 2u);
    EXPECT_EQ(step.contacts()[0].id(), "42");

    step.request("42");
    ASSERT_TRUE(waitFor([&] { return service.challengedContacts().size() == 1; }));
    ASSERT_TRUE(waitForCompletedCalls(3));
    auto entries = log.entries();
    auto requested = std::find_if(entries.begin(), entries.end(), [](const auto& entry) {
        return entry.message.value.internal().starts_with("[DEFAULT] Requesting");
    });
    ASSERT_NE(requested, entries.end());
    EXPECT_EQ(requested->message.value.internal(), "[DEFAULT] Requesting verification for contact: '42'");
    EXPECT_EQ(requested->message.value.external(), "[DEFAULT] Requesting verification for contact: '<private>'");
    EXPECT_EQ(delegate->states.size(), 1u);

    step.submit("111111");
    ASSERT_TRUE(waitForStates(2));
    EXPECT_EQ(session->state().kind(), Kind::verificationRequired);
    EXPECT_EQ(signInError(session->state().error())->apiError()->kind(), APIErrorKind::unsuccessfulAttempt);
    session->state().verificationStep()->submit("582039");
    ASSERT_TRUE(waitForStates(3));
    EXPECT_EQ(session->state().kind(), Kind::signedIn);
    EXPECT_EQ(storedToken(), *session->state().token());
    auto submitted = Foundation::JSONSerialization::jsonObject(
        Foundation::Data::fromString(requestsTo("/v1/api/token").back().body));
    EXPECT_EQ(*submitted.objectValue()->find("factor"), Foundation::Value("k_tac"));
}

TEST_F(VerificationTests, FailuresStayInTheStepAndCancelSignsOut) {
    auto session = signInTo(askingForVerification());
    service.script("POST", "/v1/api/token", HTTPTestAnswer{500});
    session->state().verificationStep()->submit("1");
    ASSERT_TRUE(waitForStates(2));
    EXPECT_EQ(session->state().kind(), Kind::verificationRequired);
    EXPECT_TRUE(session->state().error()->as<TevoKit::HTTPServerError>());

    session->state().verificationStep()->request("unknown");
    ASSERT_TRUE(waitForStates(3));
    EXPECT_EQ(session->state().kind(), Kind::verificationRequired);
    EXPECT_TRUE(session->state().error()->as<TevoKit::OrvaneAPIError>());

    session->state().verificationStep()->cancel();
    EXPECT_EQ(session->state().kind(), Kind::signedOut);
    EXPECT_FALSE(session->state().error());
}

TEST_F(VerificationTests, ContactsAnsweredWithAnotherCodeSignOutAndNoDataGivesNoContacts) {
    service.script("GET", "/v1/api/idp/my/contact",
                   IdentityService::json(Foundation::Value::Object{{"code", 2}, {"message", "No"}}));
    auto session = signInTo(askingForVerification());
    EXPECT_EQ(session->state().kind(), Kind::signedOut);
    EXPECT_EQ(signInError(session->state().error())->kind(), ErrorKind::invalidData);
    EXPECT_EQ(
        shown("[NETWORK] Error encountered while retrieving shopper contact methods. Signing out. Error: ").size(), 1u);

    delegate->states.clear();
    service.script("GET", "/v1/api/idp/my/contact",
                   IdentityService::json(Foundation::Value::Object{{"code", 1}, {"message", "Ok"}}));
    session->signIn(SignInStrategy::username("ada", "correct horse"));
    ASSERT_TRUE(waitForStates(1));
    ASSERT_EQ(session->state().kind(), Kind::verificationRequired);
    EXPECT_TRUE(session->state().verificationStep()->contacts().empty());
}

class HeartbeatTests : public ::SessionTest::SessionTest {};

TEST_F(HeartbeatTests, ARenewedTokenIsStoredAndToldBeforeTheCompletion) {
    auto kept = keepSignedIn(ada());
    auto session = makeSession();
    std::vector<std::string> order;
    delegate->onChange = [&](OrvaneAuthentication&) { order.push_back("delegate"); };
    std::optional<Base::Result<TevoKit::SSOToken>> completed;

    session->sendHeartbeat([&](Base::Result<TevoKit::SSOToken> result) {
        order.push_back("completion");
        completed = result;
    });
    ASSERT_TRUE(waitFor([&] { return completed.has_value(); }));

    EXPECT_EQ(order, (std::vector<std::string>{"delegate", "completion"}));
    auto renewed = *session->state().token();
    EXPECT_NE(renewed.data.raw(), kept.data.raw());
    EXPECT_EQ(*completed->value(), renewed);
    EXPECT_EQ(storedToken(), renewed);
    auto sent = requestsTo("/v1/api/token/heartbeat").at(0);
    EXPECT_EQ(sent.header("Authorization"), "sso-jwt " + kept.data.raw());
}

TEST_F(HeartbeatTests, OnlyAClientSideRefusalSignsOut) {
    struct Case {
        HTTPTestAnswer answer;
        bool signsOut;
    };
    const std::vector<Case> cases{
        {IdentityService::errorBody(-1, "Expired", 401), true},
        {IdentityService::errorBody(-1, "Expired", 400), true},
        {IdentityService::errorBody(-1, "Expired", 499), true},
        {IdentityService::errorBody(-1, "Expired", 399), false},
        {IdentityService::errorBody(-1, "Expired", 500), false},
        {IdentityService::errorBody(-1, "Expired", 200), false},
        {HTTPTestAnswer{200, {}, R"({"type":"t","status":450,"code":1,"message":"m"})"}, true},
        {HTTPTestAnswer{403}, true},
        {HTTPTestAnswer{503}, false},
        {IdentityService::garbage(), false},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        store->removeAll<TevoKit::TokenBox>();
        auto kept = keepSignedIn(ada());
        auto session = makeSession();
        service.script("POST", "/v1/api/token/heartbeat", cases[index].answer);
        std::optional<Base::Result<TevoKit::SSOToken>> completed;
        session->sendHeartbeat([&](Base::Result<TevoKit::SSOToken> result) { completed = result; });
        ASSERT_TRUE(waitFor([&] { return completed.has_value(); })) << index;

        ASSERT_TRUE(completed->isFailure()) << index;
        if (cases[index].signsOut) {
            EXPECT_EQ(session->state().kind(), Kind::signedOut) << index;
            EXPECT_EQ(session->state().error()->description(), completed->error()->description()) << index;
            EXPECT_FALSE(session->state().error()->as<OrvaneAuthentication::Error>()) << index;
            EXPECT_FALSE(storedToken()) << index;
        } else {
            EXPECT_EQ(session->state().kind(), Kind::signedIn) << index;
            EXPECT_EQ(storedToken(), kept) << index;
        }
    }
}

TEST_F(HeartbeatTests, AfterASignOutTheAnswerChangesNothingButTheCallerHearsOfIt) {
    keepSignedIn(ada());
    auto session = makeSession();
    std::optional<Base::Result<TevoKit::SSOToken>> completed;
    session->sendHeartbeat([&](Base::Result<TevoKit::SSOToken> result) { completed = result; });
    session->signOut();
    ASSERT_TRUE(waitFor([&] { return completed.has_value(); }));

    EXPECT_TRUE(completed->isSuccess());
    EXPECT_EQ(session->state().kind(), Kind::signedOut);
    EXPECT_FALSE(storedToken());
    EXPECT_EQ(delegate->states.size(), 1u);
}

}  // namespace

namespace {

class SecretsTests : public SecondFactorTests {
protected:
    // No captured message's shown text and no system-log entry holds any of the secrets.
    void expectNoneShown(const std::vector<std::string>& secrets) const {
        auto texts = log.shownTexts();
        auto system = log.systemLogTexts();
        texts.insert(texts.end(), system.begin(), system.end());
        ASSERT_FALSE(texts.empty());
        for (const auto& text : texts) {
            for (const auto& secret : secrets) EXPECT_EQ(text.find(secret), std::string::npos) << text;
        }
    }
};

TEST_F(SecretsTests, NoPasswordCodeOrTokenReachesTheShownLog) {
    const std::string code = "90817263";
    service.setCode(code);
    auto session = signInTo(withFactors({sms()}));
    session->state().secondFactorStep()->submit(code);
    ASSERT_TRUE(waitForStates(2));
    auto first = session->state().token()->data.raw();
    std::optional<Base::Result<TevoKit::SSOToken>> renewed;
    session->sendHeartbeat([&](Base::Result<TevoKit::SSOToken> result) { renewed = result; });
    ASSERT_TRUE(waitFor([&] { return renewed.has_value(); }));
    auto second = session->state().token()->data.raw();
    auto partial = requestsTo("/v1/api/my/factors").at(0).header("Authorization")->substr(8);

    // A refused factor list whose header and body echo the code: the logged error shows neither.
    auto upgrading = makeSession();
    service.script("GET", "/v1/api/my/factors",
                   HTTPTestAnswer{.status = 401, .headers = {{"X-Echo", code}}, .body = code});
    upgrading->upgradeToSecondFactor();
    ASSERT_TRUE(waitFor([&] { return upgrading->state().kind() == Kind::signedOut; }));
    ASSERT_EQ(shown("[NETWORK] Error encountered while retrieving factors").size(), 1u);

    // The same for the contact methods, and for a renewal that the coordinator reports.
    auto echo = HTTPTestAnswer{.status = 401, .headers = {{"X-Echo", code}}, .body = code};
    auto verifying = askingForVerification();
    verifying.username = "grace";
    service.addAccount(verifying);
    service.script("GET", "/v1/api/idp/my/contact", echo);
    upgrading->signIn(SignInStrategy::username("grace", "correct horse"));
    ASSERT_TRUE(waitFor([&] { return shown("[NETWORK] Error encountered while retrieving shopper").size() == 1; }));
    keepSignedIn(ada());
    auto renewing = makeSession();
    service.script("POST", "/v1/api/token/heartbeat", echo);
    bool answered = false;
    renewing->refreshTokenIfRequired(TevoKit::AnyAPIOperation(TevoKit::TokenRefreshOperation("x")),
                                     TevoKit::APIBehaviour::ResponseResult::success(TevoKit::HTTPResponse(403, {})),
                                     [&](TevoKit::TokenRefreshOutcome) { answered = true; });
    ASSERT_TRUE(waitFor([&] { return answered; }));
    ASSERT_EQ(shown("[TOKEN] Heartbeat failed ").size(), 1u);

    expectNoneShown({"correct horse", code, first, second, partial});
}

}  // namespace
