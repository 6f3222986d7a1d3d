/*
 * Carries either a value or an AnyError, so that a failure can travel as data until get() throws
 * it. catching turns a throw into a stored failure; map and flatMap run their callable only on
 * success, mapError only on failure, and none of these three catches what the callable throws. The
 * general template tells the states apart by the index of a variant; the void one keeps only an
 * optional error, empty meaning success.
 */
#pragma once

#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "Platform/Base/Error.hpp"

namespace Base {

// Success with a value, or failure with an error; a result dropped unread is a failure nobody saw.
template <class T>
class [[nodiscard]] Result {
public:
    using Value = T;

    // The alternative is picked by index because the state is read back that way: 0 is the value,
    // 1 the error.
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}  // NOLINT: implicit success
    Result(AnyError error) : state_(std::in_place_index<1>, std::move(error)) {}  // NOLINT: implicit failure
    // An implicit conversion may take only one user-defined step, so a concrete error could not go
    // through AnyError to Result without this constructor.
    template <class E>
        requires std::is_base_of_v<Error, std::decay_t<E>>
    Result(E&& error) : Result(AnyError(std::forward<E>(error))) {}  // NOLINT

    static Result success(T value) { return Result(std::move(value)); }
    static Result failure(AnyError error) { return Result(std::move(error)); }

    // Runs body and keeps what it returns or what it throws.
    template <class F>
    static Result catching(F&& body) {
        try {
            return Result(body());
        } catch (...) {
            // current() reads the exception being handled, so it must be called inside the
            // handler.
            return Result(AnyError::current());
        }
    }

    bool isSuccess() const { return state_.index() == 0; }
    bool isFailure() const { return state_.index() == 1; }

    // The value, or the error thrown.
    const T& get() const& {
        if (isFailure()) std::get<1>(state_).rethrow();
        return std::get<0>(state_);
    }
    // Returned by value, so that the result outlives a temporary Result it was moved from.
    T get() && {
        if (isFailure()) std::get<1>(state_).rethrow();
        return std::move(std::get<0>(state_));
    }
    // The pointer leads into this object and lasts only as long as the state it holds.
    const T* value() const { return isSuccess() ? &std::get<0>(state_) : nullptr; }
    const AnyError* error() const { return isFailure() ? &std::get<1>(state_) : nullptr; }

    template <class F>
    auto map(F&& transform) const -> Result<std::invoke_result_t<F, const T&>> {
        using U = std::invoke_result_t<F, const T&>;
        // Copies the handle only; both results then share one error through its reference count.
        if (isFailure()) return Result<U>(*error());
        if constexpr (std::is_void_v<U>) {
            transform(*value());
            return Result<U>();
        } else {
            return Result<U>(transform(*value()));
        }
    }
    // The transform returns a Result itself, which is passed on as it is instead of being nested
    // in another.
    template <class F>
    auto flatMap(F&& transform) const -> std::invoke_result_t<F, const T&> {
        using R = std::invoke_result_t<F, const T&>;
        if (isFailure()) return R(*error());
        return transform(*value());
    }
    template <class F>
    Result mapError(F&& transform) const {
        if (isSuccess()) return *this;
        return Result(AnyError(transform(*error())));
    }

private:
    std::variant<T, AnyError> state_;
};

template <>
class [[nodiscard]] Result<void> {
public:
    using Value = void;

    Result() = default;
    Result(AnyError error) : error_(std::move(error)) {}  // NOLINT: implicit failure
    template <class E>
        requires std::is_base_of_v<Error, std::decay_t<E>>
    Result(E&& error) : Result(AnyError(std::forward<E>(error))) {}  // NOLINT

    static Result success() { return Result(); }
    static Result failure(AnyError error) { return Result(std::move(error)); }

    template <class F>
    static Result catching(F&& body) {
        try {
            body();
            return Result();
        } catch (...) {
            return Result(AnyError::current());
        }
    }

    bool isSuccess() const { return !error_.has_value(); }
    bool isFailure() const { return error_.has_value(); }
    void get() const {
        if (error_) error_->rethrow();
    }
    const AnyError* error() const { return error_ ? &*error_ : nullptr; }

    template <class F>
    auto map(F&& transform) const -> Result<std::invoke_result_t<F>> {
        using U = std::invoke_result_t<F>;
        if (isFailure()) return Result<U>(*error());
        if constexpr (std::is_void_v<U>) {
            transform();
            return Result<U>();
        } else {
            return Result<U>(transform());
        }
    }

private:
    std::optional<AnyError> error_;
};

}  // namespace Base
