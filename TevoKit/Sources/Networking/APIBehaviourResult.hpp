#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "Platform/Base/Error.hpp"
#include "Platform/Base/Export.hpp"
#include "Platform/Base/Result.hpp"
#include "Platform/Dispatch/DispatchTimeInterval.hpp"

namespace TevoKit {

// What a retry turns into where a plain value or a plain result is demanded (APIBehaviourResult::ResultError).
class TEVOKIT_API APIBehaviourResultError final : public Base::Error {
public:
    enum class Kind { invalidState };

    static APIBehaviourResultError invalidState() { return APIBehaviourResultError(); }

    Kind kind() const { return Kind::invalidState; }
    std::string description() const override;
    bool operator==(const APIBehaviourResultError&) const { return true; }

private:
    APIBehaviourResultError() = default;
};

// A received hook's answer: the value passes on, the call fails, or the whole call is performed again after
// the delay.
template <class Success>
class APIBehaviourResult {
public:
    using ResultError = APIBehaviourResultError;

    // A transport's or an operation's plain result: success or failure.
    APIBehaviourResult(Base::Result<Success> result)  // NOLINT: implicit, a plain result is one of the cases
        : state_(result.isSuccess() ? State(std::in_place_index<0>, *result.value())
                                    : State(std::in_place_index<1>, *result.error())) {}

    static APIBehaviourResult success(Success value) {
        return APIBehaviourResult(State(std::in_place_index<0>, std::move(value)));
    }
    static APIBehaviourResult failure(Base::AnyError error) {
        return APIBehaviourResult(State(std::in_place_index<1>, std::move(error)));
    }
    static APIBehaviourResult retry(Dispatch::DispatchTimeInterval delay) {
        return APIBehaviourResult(State(std::in_place_index<2>, delay));
    }

    bool isSuccess() const { return state_.index() == 0; }
    bool isFailure() const { return state_.index() == 1; }
    bool isRetry() const { return state_.index() == 2; }
    const Success* value() const { return std::get_if<0>(&state_); }
    const Base::AnyError* error() const { return std::get_if<1>(&state_); }
    const Dispatch::DispatchTimeInterval* delay() const { return std::get_if<2>(&state_); }

    // The value of a success; throws the failure's error, or ResultError::invalidState for a retry.
    const Success& get() const {
        if (auto* failure = error()) failure->rethrow();
        if (isRetry()) throw ResultError::invalidState();
        return *value();
    }

    // A retry passes with its delay and a failure with its error, the transform not called; a success
    // becomes the transformed value, or the failure with what the transform threw.
    template <class F>
    auto throwingMap(F&& transform) const
        -> APIBehaviourResult<std::remove_cvref_t<std::invoke_result_t<F, const Success&>>> {
        using Mapped = APIBehaviourResult<std::remove_cvref_t<std::invoke_result_t<F, const Success&>>>;
        if (auto* interval = delay()) return Mapped::retry(*interval);
        if (auto* failure = error()) return Mapped::failure(*failure);
        return Mapped::catching([&] { return transform(get()); });
    }

private:
    template <class>
    friend class APIBehaviourResult;
    using State = std::variant<Success, Base::AnyError, Dispatch::DispatchTimeInterval>;

    explicit APIBehaviourResult(State state) : state_(std::move(state)) {}

    template <class F>
    static APIBehaviourResult catching(F&& body) {
        try {
            return success(body());
        } catch (...) {
            return failure(Base::AnyError::current());
        }
    }

    State state_;
};

// The plain result of get(): a retry becomes the failure ResultError::invalidState.
template <class Success>
Base::Result<Success> makeResult(const APIBehaviourResult<Success>& result) {
    if (auto* value = result.value()) return Base::Result<Success>(*value);
    if (auto* error = result.error()) return Base::Result<Success>(*error);
    return Base::Result<Success>(APIBehaviourResultError::invalidState());
}

}  // namespace TevoKit
