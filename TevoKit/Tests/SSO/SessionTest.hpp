#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Foundation/Coding/JSONSerialization.hpp"
#include "Platform/Foundation/URLSession/URLSession.hpp"
#include "Platform/Foundation/URLSession/URLSessionConfiguration.hpp"
#include "TevoKit/Sources/HTTP/URLSessionHTTP.hpp"
#include "TevoKit/Sources/Networking/Logging/HTTPLoggingConfig.hpp"
#include "TevoKit/Sources/SSO/OrvaneAuthentication.hpp"
#include "TevoKit/Sources/SSO/TokenBox.hpp"
#include "TevoKit/Sources/Storage/DataStore/Stores/MemoryDataStore.hpp"
#include "testing/IdentityService.hpp"
#include "testing/IdentityTokens.hpp"
#include "testing/JSONDecoding.hpp"
#include "testing/LogCapture.hpp"
#include "testing/RecordingBehaviour.hpp"

namespace SessionTest {

using TevoKit::OrvaneAuthentication;
using State = OrvaneAuthentication::State;
using Kind = State::Kind;

// The host's delegate: keeps a copy of every state it is told of, and may act inside the call.
class RecordingDelegate final : public TevoKit::OrvaneAuthenticationDelegate {
public:
    void authenticationDidChangeState(OrvaneAuthentication& authentication) override {
        states.push_back(authentication.state());
        if (onChange) onChange(authentication);
    }
    std::vector<Kind> kinds() const {
        std::vector<Kind> out;
        for (const auto& state : states) out.push_back(state.kind());
        return out;
    }

    std::vector<State> states;
    std::function<void(OrvaneAuthentication&)> onChange;
};

// The host's request shield: answers by a script (passing the request on unprotected until set), on the
// calling thread or on a thread of its own, and keeps what it was shown.
class ScriptedShield final : public TevoKit::VazeveRezuve {
public:
    using Script = std::function<TevoKit::ProtectionResult(const Foundation::URLRequest&)>;

    ~ScriptedShield() override {
        for (auto& thread : threads_) thread.join();
    }

    void protect(Foundation::URLRequest request, Completion completion) override {
        std::lock_guard lock(mutex_);
        protected_.push_back(request);
        auto answer = script ? script(request) : TevoKit::ProtectionResult::notProtecting(request);
        if (answersOnOwnThread) {
            threads_.emplace_back([answer, completion] { completion(answer); });
        } else {
            completion(answer);
        }
    }
    void didReceive(const Foundation::HTTPURLResponse& response) override {
        std::lock_guard lock(mutex_);
        responses_.push_back(response.statusCode());
    }

    std::vector<Foundation::URLRequest> protectedRequests() const {
        std::lock_guard lock(mutex_);
        return protected_;
    }
    std::vector<int> responses() const {
        std::lock_guard lock(mutex_);
        return responses_;
    }

    Script script;
    bool answersOnOwnThread = false;

private:
    mutable std::mutex mutex_;
    std::vector<Foundation::URLRequest> protected_;
    std::vector<int> responses_;
    std::vector<std::thread> threads_;
};

// A session on the real URL session against the loopback identity service, with a memory store, the host's
// delegate and shield, HTTP logging that hides bodies, and a device clock that follows the service's.
class SessionTest : public ::testing::Test {
protected:
    static constexpr std::int64_t serviceNow = 1700000000;

    SessionTest() { service.setNow(serviceNow); }

    std::shared_ptr<OrvaneAuthentication> makeSession(std::vector<TevoKit::Factor::Kind> excluded = {}) {
        auto made = OrvaneAuthentication::create({
            .http = TevoKit::URLSessionHTTP::create(Foundation::URLSession::create(urlConfiguration)),
            .url = service.baseURL(),
            .dataStore = store,
            .logger = log.logger(),
            .loggingConfig = TevoKit::HTTPLoggingConfig({}, {}, TevoKit::LogModifier::private_()),
            .dateFactory = [this] { return now(); },
            .refreshStrategy = refreshStrategy,
            .globalBehaviours = TevoKit::APIBehavioursStrategy::appending({recorder}),
            .shield = shield,
            .userAgent = "SessionTests/1.0",
            .excluded2faMethods = std::move(excluded),
        });
        made->setDelegate(delegate);
        return made;
    }

    Foundation::Date now() const {
        std::lock_guard lock(clockMutex);
        return Foundation::Date::fromTimeIntervalSince1970(static_cast<double>(serviceNow) + clockOffset);
    }
    void advanceClock(double seconds) {
        std::lock_guard lock(clockMutex);
        clockOffset += seconds;
    }

    // Runs the main queue until the delegate has been told that many states in all.
    bool waitForStates(std::size_t count) const {
        return Dispatch::MainQueue::runUntil([&] { return delegate->states.size() >= count; }, 10);
    }
    bool waitFor(const std::function<bool()>& predicate) const { return Dispatch::MainQueue::runUntil(predicate, 10); }
    // Runs the main queue until that many calls of the session have completed and their answers were handled.
    bool waitForCompletedCalls(std::size_t count) const {
        if (!waitFor([&] { return recorder->completions().size() >= count; })) return false;
        settle();
        return true;
    }
    // Runs what the main queue holds now and what that queues in turn, up to a quiet moment on the wire.
    void settle() const {
        for (int round = 0; round < 5; ++round) {
            Dispatch::MainQueue::runUntil([] { return false; }, 0.02);
        }
    }

    // The shown texts of the captured messages that start with the prefix.
    std::vector<std::string> shown(std::string_view prefix) const {
        std::vector<std::string> out;
        for (const auto& text : log.shownTexts()) {
            if (text.starts_with(prefix)) out.push_back(text);
        }
        return out;
    }
    // The requests the service received at that path.
    std::vector<Testing::HTTPTestRequest> requestsTo(std::string_view path) const {
        std::vector<Testing::HTTPTestRequest> out;
        for (const auto& request : service.requests()) {
            if (request.path == path) out.push_back(request);
        }
        return out;
    }
    std::optional<TevoKit::SSOToken> storedToken() const {
        auto box = store->item<TevoKit::TokenBox>();
        return box ? std::optional<TevoKit::SSOToken>(box->token) : std::nullopt;
    }
    // Stores a token the service issued to the account, as a host that signed in at an earlier launch.
    TevoKit::SSOToken keepSignedIn(const Testing::IdentityAccount& account) {
        service.addAccount(account);
        auto token = Testing::decodeJSON<TevoKit::SSOToken>(
            Testing::IdentityTokens::json(service.tokenRecord(account.username)));
        store->upsert(TevoKit::TokenBox(token));
        return token;
    }

    Testing::IdentityAccount ada() const {
        return {.username = "ada", .password = "correct horse", .email = "ada@example.com", .shopperId = "1001"};
    }
    static Testing::IdentityFactor sms(std::string id = "12", bool isDefault = true) {
        return {.id = std::move(id),
                .type = "p_sms",
                .name = "Phone",
                .displayName = "+44 *** 123",
                .isDefault = isDefault};
    }
    static Testing::IdentityFactor app(std::string id = "34", bool isDefault = false) {
        return {.id = std::move(id),
                .type = "p_auth",
                .name = "App",
                .displayName = "Authenticator",
                .isDefault = isDefault};
    }
    Testing::IdentityAccount withFactors(std::vector<Testing::IdentityFactor> factors) const {
        auto account = ada();
        account.factors = std::move(factors);
        return account;
    }
    Testing::IdentityAccount askingForVerification() const {
        auto account = ada();
        account.contacts = {{"42", "a***@example.com"}, {"7", "+44 *** 123"}};
        account.verificationRequired = true;
        return account;
    }

    Testing::IdentityService service;
    Testing::LogCapture log{TevoKit::Logger::Level::info()};
    // Each session's transport has a URL session of its own: it ends the session with itself.
    Foundation::URLSessionConfiguration urlConfiguration = Foundation::URLSessionConfiguration::default_();
    std::shared_ptr<TevoKit::DataStore> store = TevoKit::MemoryDataStore::create();
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
    std::shared_ptr<ScriptedShield> shield = std::make_shared<ScriptedShield>();
    // Last in the session's chain, to see its calls complete.
    std::shared_ptr<Testing::RecordingBehaviour> recorder =
        Testing::RecordingBehaviour::create("session", std::make_shared<Testing::HookJournal>());
    TevoKit::TokenRefreshStrategy refreshStrategy =
        TevoKit::TokenRefreshStrategy::interval(nullptr, 3600, TevoKit::TokenRefreshStrategy::Timestamp::iat);
    mutable std::mutex clockMutex;
    double clockOffset = 0;
};

inline const TevoKit::OrvaneAuthentication::Error* signInError(const std::optional<Base::AnyError>& error) {
    return error ? error->as<TevoKit::OrvaneAuthentication::Error>() : nullptr;
}

}  // namespace SessionTest
