#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Core/Sources/Core/Cancellable/Cancellable.hpp"
#include "Platform/Base/Error.hpp"
#include "Platform/Base/Export.hpp"
#include "Platform/Base/Mutex.hpp"
#include "Platform/Base/Result.hpp"
#include "Platform/Foundation/Time/Date.hpp"
#include "Platform/Foundation/URL/URL.hpp"
#include "TevoKit/Sources/HTTP/HTTP.hpp"
#include "TevoKit/Sources/Logging/Logger.hpp"
#include "TevoKit/Sources/Networking/APIBehaviour.hpp"
#include "TevoKit/Sources/Networking/APIBehavioursStrategy.hpp"
#include "TevoKit/Sources/Networking/Logging/HTTPLoggingConfig.hpp"
#include "TevoKit/Sources/SSO/Behaviours/TokenRefresh/TokenRefreshOutcome.hpp"
#include "TevoKit/Sources/SSO/Behaviours/TokenRefresh/TokenRefreshStrategy.hpp"
#include "TevoKit/Sources/SSO/Behaviours/VazeveRezuve/VazeveRezuve.hpp"
#include "TevoKit/Sources/SSO/Models/Factor.hpp"
#include "TevoKit/Sources/SSO/Models/OrvaneAuthenticationAPIError.hpp"
#include "TevoKit/Sources/SSO/Models/OrvaneAuthenticationError.hpp"
#include "TevoKit/Sources/SSO/Models/SSOToken.hpp"
#include "TevoKit/Sources/SSO/Models/SSOTokenStatus.hpp"
#include "TevoKit/Sources/SSO/Models/ShopperContact.hpp"
#include "TevoKit/Sources/SSO/Strategies/SignInStrategy.hpp"
#include "TevoKit/Sources/SSO/Strategies/SignUpStrategy.hpp"
#include "TevoKit/Sources/Storage/DataStore/DataStore.hpp"

namespace TevoKit {

class APIClient;
class OrvaneAuthentication;
class TokenRefreshCoordinator;

// Told of every change of the session's state, on the thread that made it; may call back into the session.
class TEVOKIT_API OrvaneAuthenticationDelegate {
public:
    virtual ~OrvaneAuthenticationDelegate();
    virtual void authenticationDidChangeState(OrvaneAuthentication& authentication) = 0;
};

// The sign-in session: signs the user in to the identity service, through a second factor or a contact
// verification when the service asks, keeps the token in the host's data store across launches and fresh
// around the host's other requests (TokenRefreshBehaviour), and signs out. Every change of state is told to
// the delegate.
//
//   auto session = OrvaneAuthentication::create({.http = URLSessionHTTP::create(URLSession::create()),
//                                                .url = ssoProduction(), .dataStore = store, .logger = logger, ...});
//   session->setDelegate(delegate);
//   session->signIn(SignInStrategy::username("ada", password));
//   Dispatch::MainQueue::run();  // answers, state changes and the delegate run on the main queue
//
// Use it from the main thread: its answers arrive on the main queue, and its operations and the steps'
// actions are called there. A refused operation changes nothing and writes one error line to the log.
class TEVOKIT_API OrvaneAuthentication : public std::enable_shared_from_this<OrvaneAuthentication> {
public:
    using Error = OrvaneAuthenticationError;
    using APIError = OrvaneAuthenticationAPIError;
    using Delegate = OrvaneAuthenticationDelegate;
    using DateFactory = std::function<Foundation::Date()>;
    using HeartbeatCompletion = std::function<void(Base::Result<SSOToken>)>;

    // A second factor is asked for: the code was sent to factor (or is in its app).
    class TEVOKIT_API SecondFactor {
    public:
        const Factor& factor() const { return factor_; }
        const std::vector<Factor>& otherFactors() const { return otherFactors_; }
        // Each starts one request; the answer sets the session's state.
        void submit(const std::string& code) const { submit_(code); }
        void resend() const { resend_(); }
        void cancel() const { cancel_(); }

    private:
        friend class OrvaneAuthentication;
        SecondFactor(std::string token, Factor factor, std::vector<Factor> otherFactors,
                     std::function<void(const std::string&)> submit, std::function<void()> resend,
                     std::function<void()> cancel)
            : token_(std::move(token)),
              factor_(std::move(factor)),
              otherFactors_(std::move(otherFactors)),
              submit_(std::move(submit)),
              resend_(std::move(resend)),
              cancel_(std::move(cancel)) {}

        std::string token_;
        Factor factor_;
        std::vector<Factor> otherFactors_;
        std::function<void(const std::string&)> submit_;
        std::function<void()> resend_;
        std::function<void()> cancel_;
    };

    // A contact of the account must be verified: a code is sent to the one the user picks.
    class TEVOKIT_API TACVerification {
    public:
        const std::vector<ShopperContact>& contacts() const { return contacts_; }
        void request(const std::string& contactId) const { request_(contactId); }
        void submit(const std::string& code) const { submit_(code); }
        void cancel() const { cancel_(); }

    private:
        friend class OrvaneAuthentication;
        TACVerification(std::string token, std::vector<ShopperContact> contacts,
                        std::function<void(const std::string&)> request, std::function<void(const std::string&)> submit,
                        std::function<void()> cancel)
            : token_(std::move(token)),
              contacts_(std::move(contacts)),
              request_(std::move(request)),
              submit_(std::move(submit)),
              cancel_(std::move(cancel)) {}

        std::string token_;
        std::vector<ShopperContact> contacts_;
        std::function<void(const std::string&)> request_;
        std::function<void(const std::string&)> submit_;
        std::function<void()> cancel_;
    };

    // The host asked to sign the signed-in user in again; cancel returns to signedIn with the same token.
    class TEVOKIT_API Refresh {
    public:
        void cancel() const { cancel_(); }

    private:
        friend class OrvaneAuthentication;
        Refresh(SSOToken currentToken, std::function<void()> cancel)
            : currentToken_(std::move(currentToken)), cancel_(std::move(cancel)) {}

        SSOToken currentToken_;
        std::function<void()> cancel_;
    };

    // Where the session stands. Errors are an OrvaneAuthentication::Error, or another error passed on as it
    // came. No equality: a state is read by its kind.
    class TEVOKIT_API State {
    public:
        enum class Kind { secondFactor, verificationRequired, signedIn, signedOut, refresh };

        static State secondFactor(SecondFactor step, std::optional<Base::AnyError> error = std::nullopt) {
            return State(Variant(std::in_place_index<0>, std::move(step)), std::move(error));
        }
        static State verificationRequired(TACVerification step, std::optional<Base::AnyError> error = std::nullopt) {
            return State(Variant(std::in_place_index<1>, std::move(step)), std::move(error));
        }
        static State signedIn(SSOToken token) {
            return State(Variant(std::in_place_index<2>, std::move(token)), std::nullopt);
        }
        static State signedOut(std::optional<Base::AnyError> error = std::nullopt) {
            return State(Variant(std::in_place_index<3>, std::monostate()), std::move(error));
        }
        static State refresh(Refresh step) {
            return State(Variant(std::in_place_index<4>, std::move(step)), std::nullopt);
        }

        Kind kind() const { return static_cast<Kind>(value_.index()); }
        // The payloads: of a kept state, pointers into it (null when the state is another); of a temporary,
        // such as session->state() itself, copies, so that nothing read from it can outlive it.
        const SecondFactor* secondFactorStep() const& { return std::get_if<0>(&value_); }
        std::optional<SecondFactor> secondFactorStep() const&& { return copied(secondFactorStep()); }
        const TACVerification* verificationStep() const& { return std::get_if<1>(&value_); }
        std::optional<TACVerification> verificationStep() const&& { return copied(verificationStep()); }
        const SSOToken* token() const& { return std::get_if<2>(&value_); }
        std::optional<SSOToken> token() const&& { return copied(token()); }
        const Refresh* refreshStep() const& { return std::get_if<4>(&value_); }
        std::optional<Refresh> refreshStep() const&& { return copied(refreshStep()); }
        // The error of secondFactor, verificationRequired and signedOut; none otherwise.
        const std::optional<Base::AnyError>& error() const& { return error_; }
        std::optional<Base::AnyError> error() const&& { return error_; }

    private:
        using Variant = std::variant<SecondFactor, TACVerification, SSOToken, std::monostate, Refresh>;
        State(Variant value, std::optional<Base::AnyError> error)
            : value_(std::move(value)), error_(std::move(error)) {}
        template <class T>
        static std::optional<T> copied(const T* held) {
            return held ? std::optional<T>(*held) : std::nullopt;
        }

        Variant value_;
        std::optional<Base::AnyError> error_;
    };

    // What the session is built from; a Config without a shield stops the process in create().
    struct Config {
        std::shared_ptr<HTTP> http;  // over a URL session, read with the session's settings up to maximumAnswerSize
        Foundation::URL url;         // the service's base address, such as ssoProduction()
        std::shared_ptr<DataStore> dataStore;
        std::shared_ptr<Logger> logger;
        HTTPLoggingConfig loggingConfig;
        DateFactory dateFactory;
        TokenRefreshStrategy refreshStrategy;
        APIBehavioursStrategy globalBehaviours;
        std::shared_ptr<VazeveRezuve> shield;
        std::string userAgent;
        std::vector<Factor::Kind> excluded2faMethods;
    };

    // The most an answer of the identity service may hold when the transport is a URLSessionHTTP.
    static constexpr std::size_t maximumAnswerSize = 1024 * 1024;
    static constexpr const char* missingShieldMessage =
        "OrvaneAuthentication: Config.shield is null; the session needs the host's request shield (VazeveRezuve)";

    // Signed in when the store holds a token record, else signed out; tells nobody and sends nothing.
    static std::shared_ptr<OrvaneAuthentication> create(Config config);
    ~OrvaneAuthentication();
    OrvaneAuthentication(const OrvaneAuthentication&) = delete;
    OrvaneAuthentication& operator=(const OrvaneAuthentication&) = delete;

    // A copy of the state as it is now; safe to read from any thread.
    State state() const;
    std::shared_ptr<Delegate> delegate() const;
    // Held weakly; setting it tells nobody.
    void setDelegate(std::weak_ptr<Delegate> delegate);

    // Accepted while signed out, and signIn also during a refresh step. The state changes when the answer
    // comes; a sign-in or sign-up still running is cancelled first, and its answer then changes nothing.
    void signIn(const SignInStrategy& strategy);
    void signUp(const SignUpStrategy& strategy);
    // Removes the token record and reports signedOut without an error; never refused. Answers of requests
    // started before it change nothing.
    void signOut();
    // From signedIn: the second-factor step with the signed-in token.
    void upgradeToSecondFactor();
    // From signedIn: the refresh step.
    void refreshSignIn();
    // From signedIn: renews the token. A refusal completes at once with unauthenticated; otherwise the
    // completion runs on the main queue after the state has changed, unless the session is gone by then.
    void sendHeartbeat();
    void sendHeartbeat(HeartbeatCompletion complete);

    // The token-refresh hooks of TokenRefreshBehaviour: the session's coordinator decides.
    void refreshTokenIfRequired(const AnyAPIOperation& operation, APIBehaviour::RequestResult request,
                                APIBehaviour::RequestNext complete);
    void refreshTokenIfRequired(const AnyAPIOperation& operation, const APIBehaviour::ResponseResult& response,
                                std::function<void(TokenRefreshOutcome)> complete);
    // The signed-in token as last set, for readers on other threads (the coordinator).
    std::optional<SSOToken> signedInToken() const;

private:
    // The session as it is when an answer is awaited or a step is made, held weakly.
    struct Hold {
        std::weak_ptr<OrvaneAuthentication> session;
        std::uint64_t epoch;
        // The session, unless it is gone or signed out since. Main thread only.
        std::shared_ptr<OrvaneAuthentication> lock() const;
    };
    // Why the second-factor flow runs: an upgrade of the signed-in token, or a sign-in the service asked a
    // second factor of.
    class IncompleteSignInReason {
    public:
        static IncompleteSignInReason upgradeToSecondFactor(SSOToken current) {
            return IncompleteSignInReason(Variant(std::in_place_index<0>, std::move(current)));
        }
        static IncompleteSignInReason signIn() { return IncompleteSignInReason(Variant(std::in_place_index<1>)); }
        // The token an upgrade started from; none for a sign-in.
        const SSOToken* upgradeFrom() const { return std::get_if<0>(&value_); }

    private:
        using Variant = std::variant<SSOToken, std::monostate>;
        explicit IncompleteSignInReason(Variant value) : value_(std::move(value)) {}
        Variant value_;
    };
    // A sign-in or sign-up as started: its answer acts only while it is the session's current operation,
    // so that one cancelled or replaced by a later start changes nothing.
    struct OperationHold {
        Hold hold;
        std::uint64_t operation;
        std::shared_ptr<OrvaneAuthentication> lock() const;
    };
    struct SecondFactorFlow;
    struct VerificationFlow;

    OrvaneAuthentication(std::shared_ptr<APIClient> apiClient, std::shared_ptr<Logger> logger,
                         std::shared_ptr<DataStore> dataStore, std::shared_ptr<TokenRefreshCoordinator> coordinator,
                         std::vector<Factor::Kind> excluded2faMethods, State initial);

    Hold hold() { return {weak_from_this(), epoch_}; }
    // Cancels the current sign-in or sign-up, if any, and holds the one about to start.
    OperationHold replaceCurrentOperation();
    // Assigns and tells the delegate, with no lock held while it runs.
    void setState(State state);
    void handleSignInResult(const Base::Result<SSOTokenStatus>& result);
    void handleSignUpResult(const Base::Result<SSOToken>& result);
    void signInWith(const SSOToken& token);
    void completeSignOut(std::optional<Base::AnyError> error);
    static Base::AnyError handleError(const Base::AnyError& error);
    static bool shouldSignOut(const Base::AnyError& error);
    // An OrvaneAPIError as the session's api error; others unchanged.
    static Base::AnyError mappedSubmitError(const Base::AnyError& error);
    template <std::size_t N>
    void refuse(StaticString function, const char (&text)[N]) const {
        TEVOKIT_LOG(logger_, default_, error, function, text);
    }

    // The second-factor flow.
    void handleIncompleteSignIn(const std::string& partialToken, IncompleteSignInReason reason);
    static SecondFactor secondFactor(const std::shared_ptr<const SecondFactorFlow>& flow);
    static void completeSecondFactor(const std::shared_ptr<const SecondFactorFlow>& flow,
                                     const Base::Result<SSOToken>& result);
    // The contact-verification flow.
    void handleChallengeSignIn(const std::string& partialToken);
    static TACVerification verification(const std::shared_ptr<const VerificationFlow>& flow);
    static void completeVerification(const std::shared_ptr<const VerificationFlow>& flow,
                                     const Base::Result<SSOToken>& result);

    const std::shared_ptr<APIClient> apiClient_;
    const std::shared_ptr<Logger> logger_;
    const std::shared_ptr<DataStore> dataStore_;
    const std::shared_ptr<TokenRefreshCoordinator> refreshCoordinator_;
    const std::vector<Factor::Kind> excluded2faMethods_;
    // Main thread only.
    std::optional<Core::Cancellable> currentOperation_;
    // Raised by each signOut(): an answer or step made before it acts no more. Main thread only.
    std::uint64_t epoch_ = 0;
    // Raised by each sign-in or sign-up started. Main thread only.
    std::uint64_t operation_ = 0;

    mutable Base::Mutex mutex_;
    State state_ ORVANE_GUARDED_BY(mutex_);
    std::optional<SSOToken> signedInToken_ ORVANE_GUARDED_BY(mutex_);
    std::weak_ptr<Delegate> delegate_ ORVANE_GUARDED_BY(mutex_);
};

}  // namespace TevoKit
