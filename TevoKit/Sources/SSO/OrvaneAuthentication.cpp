#include "TevoKit/Sources/SSO/OrvaneAuthentication.hpp"

#include "Platform/Base/FatalError.hpp"
#include "Platform/Foundation/URL/URLError.hpp"
#include "Platform/Foundation/URLSession/URLSession.hpp"
#include "TevoKit/Sources/HTTP/URLSessionHTTP.hpp"
#include "TevoKit/Sources/Networking/APIClient.hpp"
#include "TevoKit/Sources/Networking/Behaviours/APIErrorBehaviour.hpp"
#include "TevoKit/Sources/Networking/Behaviours/BaseURLBehaviour.hpp"
#include "TevoKit/Sources/Networking/Behaviours/CommonHeadersBehaviour.hpp"
#include "TevoKit/Sources/Networking/Behaviours/HTTPLoggingBehaviour.hpp"
#include "TevoKit/Sources/Networking/Behaviours/HTTPStatusCodeBehaviour.hpp"
#include "TevoKit/Sources/Networking/Errors/HTTPStatusError.hpp"
#include "TevoKit/Sources/Networking/OrvaneAPIError.hpp"
#include "TevoKit/Sources/SSO/Behaviours/ErrorMappingBehaviour.hpp"
#include "TevoKit/Sources/SSO/Behaviours/TokenRefresh/ServiceClockBehaviour.hpp"
#include "TevoKit/Sources/SSO/Behaviours/TokenRefresh/TokenRefreshCoordinator.hpp"
#include "TevoKit/Sources/SSO/Behaviours/VazeveRezuve/VazeveRezuveBehaviour.hpp"
#include "TevoKit/Sources/SSO/TokenBox.hpp"

namespace TevoKit {

namespace {

// The identity service's answers are small: over a URL session the session's client reads at most this much,
// on a URL session of its own with the host's settings otherwise.
std::shared_ptr<HTTP> boundedTransport(std::shared_ptr<HTTP> http) {
    auto overURLSession = std::dynamic_pointer_cast<URLSessionHTTP>(http);
    if (!overURLSession) return http;
    const auto& session = overURLSession->session();
    auto configuration = session->configuration();
    const auto bound = OrvaneAuthentication::maximumAnswerSize;
    if (configuration.maximumResponseSize && *configuration.maximumResponseSize <= bound) return http;
    configuration.maximumResponseSize = bound;
    return URLSessionHTTP::create(Foundation::URLSession::create(configuration, session->delegateQueue()));
}

}  // namespace

OrvaneAuthenticationDelegate::~OrvaneAuthenticationDelegate() = default;

std::shared_ptr<OrvaneAuthentication> OrvaneAuthentication::create(Config config) {
    if (!config.shield) Base::fatalError(missingShieldMessage);
    auto userAgent = config.userAgent;
    APIClient::Behaviours chain{
        BaseURLBehaviour::create(config.url),
        CommonHeadersBehaviour::create([userAgent] {
            return CommonHeadersBehaviour::Headers{HTTPHeader::contentType("application/json"),
                                                   HTTPHeader::userAgent(userAgent)};
        }),
        ErrorMappingBehaviour::create(),
        APIErrorBehaviour<OrvaneAPIError>::create(),
        HTTPStatusCodeBehaviour::create(HTTPLoggingConfig({}, {}, LogModifier::private_())),
        HTTPLoggingBehaviour::create(config.loggingConfig, config.logger),
        VazeveRezuveBehaviour::create(config.logger, config.shield),
    };
    auto coordinator = TokenRefreshCoordinator::create(config.logger, config.dateFactory, config.refreshStrategy);
    auto behaviours = config.globalBehaviours.include(chain);
    // First, and whatever the host's strategy keeps: it sees the service's answers as they arrive.
    behaviours.insert(behaviours.begin(), ServiceClockBehaviour::create(coordinator));
    auto client = APIClient::create(boundedTransport(config.http), std::move(behaviours));
    auto record = config.dataStore->item<TokenBox>();
    auto initial = record ? State::signedIn(record->token) : State::signedOut();
    auto session = std::shared_ptr<OrvaneAuthentication>(
        new OrvaneAuthentication(std::move(client), config.logger, config.dataStore, coordinator,
                                 std::move(config.excluded2faMethods), std::move(initial)));
    coordinator->attach(session);
    return session;
}

OrvaneAuthentication::OrvaneAuthentication(std::shared_ptr<APIClient> apiClient, std::shared_ptr<Logger> logger,
                                           std::shared_ptr<DataStore> dataStore,
                                           std::shared_ptr<TokenRefreshCoordinator> coordinator,
                                           std::vector<Factor::Kind> excluded2faMethods, State initial)
    : apiClient_(std::move(apiClient)),
      logger_(std::move(logger)),
      dataStore_(std::move(dataStore)),
      refreshCoordinator_(std::move(coordinator)),
      excluded2faMethods_(std::move(excluded2faMethods)),
      state_(std::move(initial)) {
    if (auto token = state_.token()) signedInToken_ = *token;
}

OrvaneAuthentication::~OrvaneAuthentication() = default;

std::shared_ptr<OrvaneAuthentication> OrvaneAuthentication::Hold::lock() const {
    auto self = session.lock();
    return self && self->epoch_ == epoch ? self : nullptr;
}

std::shared_ptr<OrvaneAuthentication> OrvaneAuthentication::OperationHold::lock() const {
    auto self = hold.lock();
    return self && self->operation_ == operation ? self : nullptr;
}

OrvaneAuthentication::OperationHold OrvaneAuthentication::replaceCurrentOperation() {
    if (currentOperation_) currentOperation_->cancel();
    return {hold(), ++operation_};
}

OrvaneAuthentication::State OrvaneAuthentication::state() const {
    Base::MutexLock lock(mutex_);
    return state_;
}

std::shared_ptr<OrvaneAuthentication::Delegate> OrvaneAuthentication::delegate() const {
    Base::MutexLock lock(mutex_);
    return delegate_.lock();
}

void OrvaneAuthentication::setDelegate(std::weak_ptr<Delegate> delegate) {
    Base::MutexLock lock(mutex_);
    delegate_ = std::move(delegate);
}

std::optional<SSOToken> OrvaneAuthentication::signedInToken() const {
    Base::MutexLock lock(mutex_);
    return signedInToken_;
}

void OrvaneAuthentication::setState(State state) {
    std::shared_ptr<Delegate> delegate;
    {
        Base::MutexLock lock(mutex_);
        signedInToken_ = state.token() ? std::optional<SSOToken>(*state.token()) : std::nullopt;
        state_ = std::move(state);
        delegate = delegate_.lock();
    }
    if (delegate) delegate->authenticationDidChangeState(*this);
}

void OrvaneAuthentication::signIn(const SignInStrategy& strategy) {
    switch (state().kind()) {
        case State::Kind::secondFactor:
        case State::Kind::verificationRequired:
            refuse("signIn(with:)", "Invalid sign in attempt. A sign in attempt is already in progress");
            return;
        case State::Kind::signedIn:
            refuse("signIn(with:)", "Invalid sign in attempt. Already signed in");
            return;
        case State::Kind::signedOut:
        case State::Kind::refresh:
            break;
    }
    auto operation = replaceCurrentOperation();
    currentOperation_ = strategy.signIn(apiClient_, [operation](const Base::Result<SSOTokenStatus>& result) {
        if (auto self = operation.lock()) self->handleSignInResult(result);
    });
}

void OrvaneAuthentication::signUp(const SignUpStrategy& strategy) {
    switch (state().kind()) {
        case State::Kind::secondFactor:
        case State::Kind::verificationRequired:
            refuse("signUp(with:)", "Invalid sign up attempt. A sign in attempt is already in progress");
            return;
        case State::Kind::signedIn:
        case State::Kind::refresh:
            refuse("signUp(with:)", "Invalid sign up attempt. Already signed in");
            return;
        case State::Kind::signedOut:
            break;
    }
    auto operation = replaceCurrentOperation();
    currentOperation_ = strategy.signUp(apiClient_, [operation](const Base::Result<SSOToken>& result) {
        if (auto self = operation.lock()) self->handleSignUpResult(result);
    });
}

void OrvaneAuthentication::handleSignInResult(const Base::Result<SSOTokenStatus>& result) {
    if (auto error = result.error()) {
        completeSignOut(handleError(*error));
        return;
    }
    const auto& status = *result.value();
    switch (status.kind()) {
        case SSOTokenStatus::Kind::complete:
            signInWith(*status.token());
            break;
        case SSOTokenStatus::Kind::incomplete:
            handleIncompleteSignIn(*status.partialToken(), IncompleteSignInReason::signIn());
            break;
        case SSOTokenStatus::Kind::challenge:
            handleChallengeSignIn(*status.partialToken());
            break;
    }
}

void OrvaneAuthentication::handleSignUpResult(const Base::Result<SSOToken>& result) {
    if (auto error = result.error()) {
        completeSignOut(handleError(*error));
        return;
    }
    signInWith(*result.value());
}

void OrvaneAuthentication::signInWith(const SSOToken& token) {
    refreshCoordinator_->tokenReceived(token);
    dataStore_->upsert(TokenBox(token));
    setState(State::signedIn(token));
}

Base::AnyError OrvaneAuthentication::handleError(const Base::AnyError& error) {
    if (auto urlError = error.as<Foundation::URLError>();
        urlError && urlError->code() == Foundation::URLError::Code::cancelled) {
        return Error::cancelled();
    }
    return mappedSubmitError(error);
}

Base::AnyError OrvaneAuthentication::mappedSubmitError(const Base::AnyError& error) {
    if (auto service = error.as<OrvaneAPIError>()) return Error::api(APIError(*service), service->message());
    return error;
}

bool OrvaneAuthentication::shouldSignOut(const Base::AnyError& error) {
    if (auto service = error.as<OrvaneAPIError>(); service && service->status() >= 400 && service->status() <= 499) {
        return true;
    }
    return error.as<HTTPClientError>() != nullptr;
}

void OrvaneAuthentication::completeSignOut(std::optional<Base::AnyError> error) {
    dataStore_->removeAll<TokenBox>();
    setState(State::signedOut(std::move(error)));
}

void OrvaneAuthentication::signOut() {
    ++epoch_;
    completeSignOut(std::nullopt);
}

void OrvaneAuthentication::refreshSignIn() {
    auto current = state();
    switch (current.kind()) {
        case State::Kind::refresh:
            refuse("refreshSignIn()", "Invalid refresh attempt. A refresh attempt is already in progress");
            return;
        case State::Kind::secondFactor:
        case State::Kind::verificationRequired:
        case State::Kind::signedOut:
            refuse("refreshSignIn()", "Invalid refresh attempt. Not signed in");
            return;
        case State::Kind::signedIn:
            break;
    }
    auto token = *current.token();
    setState(State::refresh(Refresh(token, [hold = hold(), token] {
        if (auto self = hold.lock()) self->setState(State::signedIn(token));
    })));
}

void OrvaneAuthentication::refreshTokenIfRequired(const AnyAPIOperation& operation, APIBehaviour::RequestResult request,
                                                  APIBehaviour::RequestNext complete) {
    refreshCoordinator_->refreshTokenIfRequired(operation, std::move(request), std::move(complete));
}

void OrvaneAuthentication::refreshTokenIfRequired(const AnyAPIOperation& operation,
                                                  const APIBehaviour::ResponseResult& response,
                                                  std::function<void(TokenRefreshOutcome)> complete) {
    refreshCoordinator_->refreshTokenIfRequired(operation, response, std::move(complete));
}

}  // namespace TevoKit
