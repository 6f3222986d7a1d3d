#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "Platform/Base/FatalError.hpp"

namespace Base {

template <class Signature>
class OnceFunction;

template <class T>
inline constexpr bool isStdFunction = false;
template <class Signature>
inline constexpr bool isStdFunction<std::function<Signature>> = true;

// A completion that runs at most once: move-only, so it has one owner, and spent by its call, which
// releases what it captured before returning. A second call is a programming error that stops the process
// in debug builds; calling one that never held a function throws std::bad_function_call, as std::function does.
template <class R, class... Args>
class OnceFunction<R(Args...)> {
public:
    OnceFunction() = default;
    OnceFunction(std::nullptr_t) {}  // NOLINT: implicit, as for std::function
    template <class F>
    requires(!std::same_as<std::remove_cvref_t<F>, OnceFunction> && std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
        OnceFunction(F&& function)  // NOLINT: implicit, as for std::function
    {
        using D = std::decay_t<F>;
        if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D> || isStdFunction<D>) {
            if (!static_cast<bool>(function)) return;  // an empty std::function or null pointer stays empty
        }
        callable_ = std::make_unique<Holder<std::decay_t<F>>>(std::forward<F>(function));
    }

    OnceFunction(OnceFunction&& other) noexcept
        : callable_(std::move(other.callable_)), called_(std::exchange(other.called_, false)) {}
    OnceFunction& operator=(OnceFunction&& other) noexcept {
        callable_ = std::move(other.callable_);
        called_ = std::exchange(other.called_, false);
        return *this;
    }
    OnceFunction(const OnceFunction&) = delete;
    OnceFunction& operator=(const OnceFunction&) = delete;

    // True until it is called.
    explicit operator bool() const { return callable_ != nullptr; }

    // A copyable form, for what takes a std::function (a queue's work): the copies share the one call.
    std::function<R(Args...)> shared() && {
        return [once = std::make_shared<OnceFunction>(std::move(*this))](Args... args) -> R {
            return (*once)(std::forward<Args>(args)...);
        };
    }

    R operator()(Args... args) {
        if (!callable_) {
#ifndef NDEBUG
            if (called_) fatalError("a function meant to run once was called a second time");
#endif
            throw std::bad_function_call();
        }
        // Taken out first: a call that reaches this one again finds it spent, and the captures go with the call.
        auto callable = std::move(callable_);
        called_ = true;
        return callable->call(std::forward<Args>(args)...);
    }

private:
    struct Callable {
        virtual ~Callable() = default;
        virtual R call(Args&&... args) = 0;
    };
    template <class F>
    struct Holder final : Callable {
        explicit Holder(F function) : function(std::move(function)) {}
        R call(Args&&... args) override { return std::invoke(function, std::forward<Args>(args)...); }
        F function;
    };

    std::unique_ptr<Callable> callable_;
    bool called_ = false;
};

}  // namespace Base
