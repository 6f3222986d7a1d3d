#include "TevoKit/Sources/SSO/Behaviours/VazeveRezuve/VazeveRezuveBehaviour.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "Platform/Base/Error.hpp"
#include "TevoKit/Sources/Networking/Behaviours/BaseURLBehaviour.hpp"
#include "TevoKit/Sources/SSO/Operations/TACTokenOperation.hpp"
#include "TevoKit/Sources/SSO/Operations/TokenOperation.hpp"
#include "TevoKit/Tests/SSO/SessionTest.hpp"
#include "testing/LoopbackAPIClient.hpp"
#include "testing/RecordingBehaviour.hpp"

namespace {

using SessionTest::ScriptedShield;
using TevoKit::ProtectionResult;

class VazeveRezuveBehaviourTests : public ::testing::Test {
protected:
    VazeveRezuveBehaviourTests() {
        service.addAccount({.username = "ada", .password = "pw", .email = "ada@example.com", .shopperId = "1"});
        after->willBegin = [this](TevoKit::APIBehaviour::RequestResult request) {
            std::lock_guard lock(mutex);
            threads.push_back(std::this_thread::get_id());
            return request;
        };
    }

    template <class Op>
    auto perform(Op operation) {
        return Testing::performOnMain(*client, std::move(operation));
    }
    std::vector<std::string> shownTexts() const { return log.shownTexts(); }
    const Testing::HTTPTestRequest& lastRequest() {
        sent = service.requests();
        return sent.back();
    }

    Testing::IdentityService service;
    Testing::LogCapture log{TevoKit::Logger::Level::info()};
    std::shared_ptr<ScriptedShield> shield = std::make_shared<ScriptedShield>();
    std::shared_ptr<Testing::RecordingBehaviour> after =
        Testing::RecordingBehaviour::create("after", std::make_shared<Testing::HookJournal>());
    std::shared_ptr<TevoKit::APIClient> client =
        Testing::makeLoopbackClient({TevoKit::BaseURLBehaviour::create(service.baseURL()),
                                     TevoKit::VazeveRezuveBehaviour::create(log.logger(), shield), after});
    std::mutex mutex;
    std::vector<std::thread::id> threads;
    std::vector<Testing::HTTPTestRequest> sent;
};

TEST_F(VazeveRezuveBehaviourTests, AnUnmarkedOperationPassesUntouched) {
    ASSERT_TRUE(perform(TevoKit::TokenOperation("ada", "pw")).isSuccess());

    EXPECT_TRUE(shield->protectedRequests().empty());
    EXPECT_TRUE(shield->responses().empty());
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(VazeveRezuveBehaviourTests, OnlyAProtectedRequestReplacesTheIncomingOne) {
    struct Case {
        std::function<ProtectionResult(Foundation::URLRequest)> answer;
        bool sentWithMark;
        std::string logged;
    };
    auto marked = [](Foundation::URLRequest request) {
        request.setValue("yes", "X-Protected");
        return request;
    };
    const std::vector<Case> cases{
        {[&](Foundation::URLRequest r) { return ProtectionResult::protected_(marked(r)); }, true,
         "[TEVOKIT] VazeveRezuveBehaviour successfully protected a request and will now be performed."},
        {[&](Foundation::URLRequest r) { return ProtectionResult::notProtecting(marked(r)); }, false,
         "[TEVOKIT] VazeveRezuveBehaviour attempted to protect a request but it was not protected. This route likely "
         "does not need to be protected."},
        {[&](Foundation::URLRequest r) {
             return ProtectionResult::failedToProtect(marked(r), Base::StandardError("shield offline"));
         },
         false,
         "[TEVOKIT] VazeveRezuveBehaviour attempted to protect a request but it was not successful. This request will "
         "most likely not succeed but will be attempted. Error: shield offline"},
        {[&](Foundation::URLRequest r) {
             auto withoutURL = marked(r);
             withoutURL.setURL(std::nullopt);
             return ProtectionResult::protected_(withoutURL);
         },
         false,
         "[TEVOKIT] VazeveRezuveBehaviour attempted to convert a protected URLRequest back to HTTPRequest and was not "
         "successful. This request will most likely not succeed but will be attempted."},
    };
    for (const auto& c : cases) {
        shield->script = c.answer;
        auto before = log.shownTexts().size();
        ASSERT_TRUE(perform(TevoKit::TACTokenOperation("ada", "pw", "app-1")).isSuccess()) << c.logged;

        const auto& request = lastRequest();
        EXPECT_EQ(request.path, "/v1/api/native/app-1/token");
        EXPECT_EQ(request.header("X-Protected").has_value(), c.sentWithMark) << c.logged;
        auto texts = log.shownTexts();
        ASSERT_EQ(texts.size(), before + 1) << c.logged;
        EXPECT_EQ(texts.back(), c.logged);
        EXPECT_EQ(log.entries().back().message.value.internal(), c.logged);
    }
    auto seen = shield->protectedRequests().at(0);
    EXPECT_EQ(seen.url()->absoluteString(), service.baseURL().absoluteString() + "/v1/api/native/app-1/token");
    EXPECT_EQ(shield->responses(), (std::vector<int>{200, 200, 200, 200}));
}

TEST_F(VazeveRezuveBehaviourTests, TheRequestGoesOnFromTheShieldsThreadAndEveryResponseIsShown) {
    shield->answersOnOwnThread = true;
    service.script("POST", "/v1/api/native/app-1/token", Testing::HTTPTestAnswer{500});
    (void)perform(TevoKit::TACTokenOperation("ada", "pw", "app-1"));

    ASSERT_EQ(threads.size(), 1u);
    EXPECT_NE(threads[0], std::this_thread::get_id());
    EXPECT_EQ(shield->responses(), std::vector<int>{500});

    auto unreachable =
        Testing::makeLoopbackClient({TevoKit::BaseURLBehaviour::create(*Foundation::URL::create("http://127.0.0.1:1")),
                                     TevoKit::VazeveRezuveBehaviour::create(log.logger(), shield)});
    EXPECT_TRUE(Testing::performOnMain(*unreachable, TevoKit::TACTokenOperation("ada", "pw", "app-1")).isFailure());
    EXPECT_EQ(shield->responses(), std::vector<int>{500});
}

TEST_F(VazeveRezuveBehaviourTests, ARequestThatFailedToBuildIsPassedOnWithoutAskingTheShield) {
    auto behaviour = TevoKit::VazeveRezuveBehaviour::create(log.logger(), shield);
    std::optional<TevoKit::APIBehaviour::RequestResult> passed;
    behaviour->operationWillBegin(client, TevoKit::AnyAPIOperation(TevoKit::TACTokenOperation("a", "b", "c")),
                                  TevoKit::APIBehaviour::RequestResult(Base::StandardError("no request")),
                                  [&](TevoKit::APIBehaviour::RequestResult result) { passed = result; });

    ASSERT_TRUE(passed);
    EXPECT_EQ(passed->error()->description(), "no request");
    EXPECT_TRUE(shield->protectedRequests().empty());
}

}  // namespace
