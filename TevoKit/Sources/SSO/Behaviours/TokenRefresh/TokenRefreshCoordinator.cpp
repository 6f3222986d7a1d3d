#include "TevoKit/Sources/SSO/Behaviours/TokenRefresh/TokenRefreshCoordinator.hpp"

#include <string>

#include "Core/Sources/Core/ExecutionContext.hpp"
#include "Platform/Foundation/Formatters/DateFormatter.hpp"
#include "Platform/Foundation/Formatters/ISO8601DateFormatter.hpp"
#include "Platform/Foundation/Runtime/NotificationCenter.hpp"
#include "Platform/Foundation/Text/Locale.hpp"
#include "Platform/Foundation/Time/SystemClockWatcher.hpp"
#include "TevoKit/Sources/Logging/TextDescription.hpp"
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

// The answer's "Date" header, read in English whatever the process's locale.
std::optional<Foundation::Date> answerDate(const HTTPResponse& response) {
    static const auto formatter = [] {
        auto made = Foundation::DateFormatter::create();
        made->setDateFormat("E, d MMM yyyy HH:mm:ss Z");
        made->setLocale(Foundation::Locale::en_US_POSIX());
        return made;
    }();
    for (const auto& header : response.headers) {
        if (header.key.lowercased() != "date") continue;
        if (!header.value) return std::nullopt;
        return formatter->date(*header.value);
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

void TokenRefreshCoordinator::refreshTokenIfRequired(const AnyAPIOperation& operation,
                                                     APIBehaviour::RequestResult request,
                                                     APIBehaviour::RequestNext complete) {
    static constexpr StaticString function = "refreshTokenIfRequired(operation:request:complete:)";
    std::string type(operation.typeName());
    auto release = [request = std::move(request), complete = std::move(complete)] { complete(request); };
    Base::MutexLock lock(mutex_);
    if (waiting_) {
        TOKEN_LOG(info, function, "(Pre-request, {}) Refresh in progress, Adding request to queue.",
                  Value::public_(type));
        waiting_->push_back(std::move(release));
    } else if (isHeartbeatRequired(nullptr)) {
        TOKEN_LOG(info, function, "(Pre-request, {}) Refresh required", Value::public_(type));
        startRefreshing(std::move(release));
    } else {
        TOKEN_LOG(info, function, "(Pre-request, {}) No refresh required, performing request", Value::public_(type));
        onMain(std::move(release));
    }
}

void TokenRefreshCoordinator::refreshTokenIfRequired(const AnyAPIOperation& operation,
                                                     const APIBehaviour::ResponseResult& response,
                                                     std::function<void(bool)> complete) {
    static constexpr StaticString function = "refreshTokenIfRequired(operation:response:complete:)";
    const HTTPResponse* received = response.value();
    if (!received) {
        complete(false);
        return;
    }
    std::string type(operation.typeName());
    {
        Base::MutexLock lock(mutex_);
        if (auto date = answerDate(*received)) {
            auto now = dateFactory_();
            timeDelta_ = now.timeIntervalSince1970() - date->timeIntervalSince1970();
            TOKEN_LOG(info, function, "Updating Local delta to {}, ClientTime: {}, ServerTime: {}",
                      Value::public_(floatingDescription(timeDelta_)), Value::public_(logDate(now)),
                      Value::public_(logDate(*date)));
        }
        if (waiting_) {
            if (isRefused(*received)) {
                TOKEN_LOG(info, function, "(Post-request, {}) Refresh in progress, Adding request to queue.",
                          Value::public_(type));
                waiting_->push_back([complete] { complete(true); });
                return;
            }
        } else if (isHeartbeatRequired(received)) {
            TOKEN_LOG(info, function, "(Post-request, {}) Refresh required", Value::public_(type));
            startRefreshing([complete] { complete(true); });
            return;
        } else {
            onMain([complete] { complete(false); });
            return;
        }
    }
    // An answer that needs no renewal while one runs goes on at once, outside the lock.
    complete(false);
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
    if (response && isRefused(*response)) return true;
    return strategy_.isRefreshRequired(*token, adjusted);
}

void TokenRefreshCoordinator::startRefreshing(Action waiting) {
    waiting_.emplace();
    waiting_->push_back(std::move(waiting));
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
            TOKEN_LOG(error, function, "Heartbeat failed {}", Value::public_(error->description()));
        } else {
            TOKEN_LOG(info, function, "Heartbeat successful");
        }
        self->flush();
    };
    if (!authentication) {
        // The session is gone: nobody is signed in, and what waits goes on.
        reported(Base::Result<SSOToken>(OrvaneAuthentication::Error::unauthenticated()));
        return;
    }
    authentication->sendHeartbeat(std::move(reported));
}

void TokenRefreshCoordinator::flush() {
    static constexpr StaticString function = "flush()";
    std::vector<Action> actions;
    {
        Base::MutexLock lock(mutex_);
        TOKEN_LOG(info, function, "Starting flush");
        if (!waiting_) return;
        actions = std::move(*waiting_);
        waiting_.reset();
        if (signedInToken()) {
            TOKEN_LOG(info, function, "Flushing {} items", Value::public_(actions.size()));
        } else {
            TOKEN_LOG(info, function, "Flushing {} items, not signed in", Value::public_(actions.size()));
        }
    }
    for (const auto& action : actions) action();
}

}  // namespace TevoKit
