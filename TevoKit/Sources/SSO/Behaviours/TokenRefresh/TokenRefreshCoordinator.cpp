#include "TevoKit/Sources/SSO/Behaviours/TokenRefresh/TokenRefreshCoordinator.hpp"

#include <algorithm>
#include <string>

#include "Core/Sources/Core/ExecutionContext.hpp"
#include "Platform/Foundation/Formatters/DateFormatter.hpp"
#include "Platform/Foundation/Formatters/ISO8601DateFormatter.hpp"
#include "Platform/Foundation/Runtime/NotificationCenter.hpp"
#include "Platform/Foundation/Text/Locale.hpp"
#include "Platform/Foundation/Time/SystemClockWatcher.hpp"
#include "TevoKit/Sources/Logging/TextDescription.hpp"
#include "TevoKit/Sources/Networking/Errors/HTTPStatusError.hpp"
#include "TevoKit/Sources/Networking/OrvaneAPIError.hpp"
#include "TevoKit/Sources/SSO/Operations/TokenRefreshOperation.hpp"
#include "TevoKit/Sources/SSO/OrvaneAuthentication.hpp"

namespace TevoKit {
namespace {

using Value = Logger::Message::Value;

LogMessage tokenChannel(LogLevel level, Value value, LogAttributes attributes, StaticString file, StaticString function,
                        std::uint64_t line) {
    return LogMessage::channel("[TOKEN] ", std::move(level), std::move(value), std::move(attributes), file, function,
                               line);
}

#define TOKEN_LOG(level, function, ...) \
    TEVOKIT_LOG_WITH(logger_, tokenChannel, ::TevoKit::Logger::Level::level(), function, __VA_ARGS__)

// The last "Date" text read and its date. Answers within one second carry the same text, and the formatter
// costs more than all the rest of an answer's handling.
struct ReadDate {
    Base::Mutex mutex;
    std::string text ORVANE_GUARDED_BY(mutex);
    std::optional<Foundation::Date> date ORVANE_GUARDED_BY(mutex);
};

// The answer's "Date" header, read in English whatever the process's locale.
std::optional<Foundation::Date> answerDate(const HTTPResponse& response) {
    static const auto formatter = [] {
        auto made = Foundation::DateFormatter::create();
        made->setDateFormat("E, d MMM yyyy HH:mm:ss Z");
        made->setLocale(Foundation::Locale::en_US_POSIX());
        return made;
    }();
    static ReadDate last;
    for (const auto& header : response.headers) {
        if (header.key.lowercased() != "date") continue;
        if (!header.value) return std::nullopt;
        {
            Base::MutexLock lock(last.mutex);
            if (last.date && last.text == *header.value) return last.date;
        }
        auto date = formatter->date(*header.value);
        if (date) {
            Base::MutexLock lock(last.mutex);
            last.text = *header.value;
            last.date = date;
        }
        return date;
    }
    return std::nullopt;
}

std::string logDate(const Foundation::Date& date) {
    static const auto formatter = Foundation::ISO8601DateFormatter::create();
    return formatter->string(date);
}

bool isRefused(const HTTPResponse& response) {
    return response.code == 401 || response.code == 403;
}

// One line however the heartbeat failed: a status error describes itself with its whole log text.
std::string heartbeatFailure(const Base::AnyError& error) {
    std::string line;
    if (const auto* service = error.as<OrvaneAPIError>()) {
        line = "status " + std::to_string(service->status()) + ", " + TokenRefreshOperation::path +
               ", reason: " + service->message();
    } else if (const auto* status = error.as<HTTPStatusError>()) {
        line = "status " + std::to_string(status->response().code) + ", " + status->request().url.path();
    } else {
        line = error.description();
    }
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return line;
}

void onMain(std::function<void()> work) {
    Core::ExecutionContext::main().execute(std::move(work));
}

}  // namespace

std::shared_ptr<TokenRefreshCoordinator> TokenRefreshCoordinator::create(std::shared_ptr<Logger> logger,
                                                                         DateFactory dateFactory,
                                                                         TokenRefreshStrategy strategy) {
    auto coordinator = std::shared_ptr<TokenRefreshCoordinator>(
        new TokenRefreshCoordinator(std::move(logger), std::move(dateFactory), std::move(strategy)));
    Foundation::watchSystemClockChanges();
    std::weak_ptr<TokenRefreshCoordinator> weak = coordinator;
    coordinator->timeObserver_ = Foundation::NotificationCenter::default_()->addObserver(
        Foundation::NSSystemClockDidChangeNotification(), nullptr, nullptr,
        [weak](const Foundation::Notification& notification) {
            auto self = weak.lock();
            if (!self) return;
            const auto& logger_ = self->logger_;
            TOKEN_LOG(info, "init(logger:dateFactory:strategy:)", "Resetting time delta due to {}",
                      Value::public_(notification.name.rawValue()));
            Base::MutexLock lock(self->mutex_);
            self->timeDelta_ = 0;
        });
    return coordinator;
}

TokenRefreshCoordinator::~TokenRefreshCoordinator() {
    if (timeObserver_) Foundation::NotificationCenter::default_()->removeObserver(timeObserver_);
}

void TokenRefreshCoordinator::attach(std::weak_ptr<OrvaneAuthentication> authentication) {
    Base::MutexLock lock(mutex_);
    authentication_ = std::move(authentication);
}

double TokenRefreshCoordinator::timeDelta() const {
    Base::MutexLock lock(mutex_);
    return timeDelta_;
}

std::optional<SSOToken> TokenRefreshCoordinator::signedInToken() const {
    auto authentication = authentication_.lock();
    return authentication ? authentication->signedInToken() : std::nullopt;
}

void TokenRefreshCoordinator::serviceAnswered(const HTTPResponse& response) {
    auto date = answerDate(response);
    if (!date) return;
    auto now = dateFactory_();
    Base::MutexLock lock(mutex_);
    timeDelta_ = now.timeIntervalSince(*date);
    TOKEN_LOG(info, "serviceAnswered(response:)", "Updating Local delta to {}, ClientTime: {}, ServerTime: {}",
              Value::public_(floatingDescription(timeDelta_)), Value::public_(logDate(now)),
              Value::public_(logDate(*date)));
}

void TokenRefreshCoordinator::tokenReceived(const SSOToken& token) {
    auto now = dateFactory_();
    Base::MutexLock lock(mutex_);
    freshToken_.emplace(token.data.raw(), now);
}

void TokenRefreshCoordinator::refreshTokenIfRequired(const AnyAPIOperation& operation,
                                                     APIBehaviour::RequestResult request,
                                                     APIBehaviour::RequestNext complete) {
    static constexpr StaticString function = "refreshTokenIfRequired(operation:request:complete:)";
    std::string type(operation.typeName());
    auto release = [request = std::move(request), complete = std::move(complete)] { complete(request); };
    Base::MutexLock lock(mutex_);
    if (calls_.size() >= purgeAt_) purgeCalls();
    auto& call = calls_[operation.identity()];
    // A call that had its renewal goes out with the token it has: nothing waits for a second one.
    if (!call.renewed && waiting_) {
        TOKEN_LOG(info, function, "(Pre-request, {}) Refresh in progress, Adding request to queue.",
                  Value::public_(type));
        call.renewed = true;
        waiting_->actions.push_back(std::move(release));
        waiting_->heldRequests.push_back(operation.identity());
    } else if (!call.renewed && isHeartbeatRequired(nullptr)) {
        TOKEN_LOG(info, function, "(Pre-request, {}) Refresh required", Value::public_(type));
        call.renewed = true;
        startRefreshing(std::move(release));
        waiting_->heldRequests.push_back(operation.identity());
    } else {
        TOKEN_LOG(info, function, "(Pre-request, {}) No refresh required, performing request", Value::public_(type));
        call.releasedAfter = renewals_;
        onMain(std::move(release));
    }
}

void TokenRefreshCoordinator::refreshTokenIfRequired(const AnyAPIOperation& operation,
                                                     const APIBehaviour::ResponseResult& response,
                                                     std::function<void(Outcome)> complete) {
    static constexpr StaticString function = "refreshTokenIfRequired(operation:response:complete:)";
    const HTTPResponse* received = response.value();
    if (!received) {
        // A failure ends the call; a retry that another behaviour asked for goes on with it.
        if (response.isFailure()) {
            Base::MutexLock lock(mutex_);
            calls_.erase(operation.identity());
        }
        complete(Outcome::passOn);
        return;
    }
    std::string type(operation.typeName());
    auto answer = [complete](Outcome outcome) { return [complete, outcome] { complete(outcome); }; };
    Outcome atOnce = Outcome::passOn;
    {
        Base::MutexLock lock(mutex_);
        auto found = calls_.find(operation.identity());
        auto call = found != calls_.end() ? found->second : Call{renewals_, false};
        bool refused = isRefused(*received);
        if (refused && call.releasedAfter < renewals_) {
            // Sent before a renewal that has ended since: made again with the renewed token.
            calls_[operation.identity()] = Call{call.releasedAfter, true};
            onMain(answer(Outcome::retry));
            return;
        }
        if (refused && call.renewed) {
            atOnce = Outcome::refused;
        } else if (waiting_) {
            if (refused) {
                TOKEN_LOG(info, function, "(Post-request, {}) Refresh in progress, Adding request to queue.",
                          Value::public_(type));
                calls_[operation.identity()] = Call{call.releasedAfter, true};
                waiting_->actions.push_back(answer(Outcome::retry));
                return;
            }
        } else if (!call.renewed && isHeartbeatRequired(received)) {
            TOKEN_LOG(info, function, "(Post-request, {}) Refresh required", Value::public_(type));
            calls_[operation.identity()] = Call{call.releasedAfter, true};
            startRefreshing(answer(Outcome::retry));
            return;
        } else {
            calls_.erase(operation.identity());
            onMain(answer(Outcome::passOn));
            return;
        }
        calls_.erase(operation.identity());
    }
    // Decided without waiting: goes on at once, outside the lock.
    complete(atOnce);
}

bool TokenRefreshCoordinator::isHeartbeatRequired(const HTTPResponse* response) {
    auto now = dateFactory_();
    auto adjusted = now.addingTimeInterval(-timeDelta_);
    auto token = signedInToken();
    if (!token) return false;
    const auto& payload = token->data.payload();
    TOKEN_LOG(info, "isHeartbeatRequired(response:)",
              "Checking token: IAT:{}, VAT:{}, ClientTime:{}, AdjustedClientTime:{}, Delta:{}",
              Value::public_(payload.iat), Value::public_(payload.vat), Value::public_(logDate(now)),
              Value::public_(logDate(adjusted)), Value::public_(floatingDescription(timeDelta_)));
    if (quietUntil_ && Dispatch::DispatchTime::now() < *quietUntil_) return false;
    if (response && isRefused(*response)) return true;
    if (freshToken_ && freshToken_->first == token->data.raw()) {
        // Whatever the clock difference says, a token just received is not due.
        auto age = now.timeIntervalSince(freshToken_->second);
        if (age >= 0 && age < freshTokenAge) return false;
    }
    return strategy_.isRefreshRequired(*token, adjusted);
}

void TokenRefreshCoordinator::startRefreshing(Action waiting) {
    waiting_.emplace();
    waiting_->actions.push_back(std::move(waiting));
    onMain([self = shared_from_this()] { self->sendHeartbeat(); });
}

void TokenRefreshCoordinator::sendHeartbeat() {
    static constexpr StaticString function = "sendHeartbeat()";
    TOKEN_LOG(info, function, "Attempting heartbeat");
    std::shared_ptr<OrvaneAuthentication> authentication;
    {
        Base::MutexLock lock(mutex_);
        authentication = authentication_.lock();
    }
    auto reported = [weak = weak_from_this()](const Base::Result<SSOToken>& result) {
        auto self = weak.lock();
        if (!self) return;
        const auto& logger_ = self->logger_;
        if (auto error = result.error()) {
            TOKEN_LOG(error, function, "Heartbeat failed {}", Value::public_(heartbeatFailure(*error)));
        } else {
            TOKEN_LOG(info, function, "Heartbeat successful");
        }
        self->flush(result.isSuccess());
    };
    if (!authentication) {
        // The session is gone: nobody is signed in, and what waits goes on.
        reported(Base::Result<SSOToken>(OrvaneAuthentication::Error::unauthenticated()));
        return;
    }
    authentication->sendHeartbeat(std::move(reported));
}

void TokenRefreshCoordinator::purgeCalls() {
    std::erase_if(calls_, [](const auto& entry) { return entry.first.expired(); });
    purgeAt_ = std::max<std::size_t>(64, 2 * calls_.size());
}

void TokenRefreshCoordinator::flush(bool succeeded) {
    static constexpr StaticString function = "flush()";
    std::vector<Action> actions;
    {
        Base::MutexLock lock(mutex_);
        if (succeeded) {
            ++renewals_;
            backOff_ = 0;
            quietUntil_.reset();
        } else {
            backOff_ = backOff_ == 0 ? firstBackOff : std::min(2 * backOff_, longestBackOff);
            quietUntil_ = Dispatch::DispatchTime::now() + backOff_;
        }
        TOKEN_LOG(info, function, "Starting flush");
        if (!waiting_) return;
        for (const auto& held : waiting_->heldRequests) {
            if (auto found = calls_.find(held); found != calls_.end()) found->second.releasedAfter = renewals_;
        }
        actions = std::move(waiting_->actions);
        waiting_.reset();
        purgeCalls();
        if (signedInToken()) {
            TOKEN_LOG(info, function, "Flushing {} items", Value::public_(actions.size()));
        } else {
            TOKEN_LOG(info, function, "Flushing {} items, not signed in", Value::public_(actions.size()));
        }
    }
    for (const auto& action : actions) action();
}

}  // namespace TevoKit
