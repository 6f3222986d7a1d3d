#pragma once

#include <atomic>
#include <cstddef>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "Platform/Base/Export.hpp"

namespace Base {

// Root of every error the libraries throw or hand to a completion.
class PLATFORM_API Error : public std::exception {
public:
    ~Error() override;
    virtual std::string description() const = 0;
    const char* what() const noexcept override;

private:
    mutable std::string what_;
};

// A thrown std::exception that is not one of ours, kept with its text.
class PLATFORM_API StandardError final : public Error {
public:
    explicit StandardError(std::string text) : text_(std::move(text)) {}
    std::string description() const override { return text_; }

private:
    std::string text_;
};

// Something thrown that is neither ours nor a std::exception.
class PLATFORM_API UnknownError final : public Error {
public:
    std::string description() const override { return "unknown error"; }
};

// A shared handle on an error of any type; the dynamic type is kept, so it can be rethrown and matched.
// An error handed over as a value is kept as that value and thrown only when rethrown: making and
// matching a failure never unwinds.
class PLATFORM_API AnyError {
public:
    template <class E>
        requires std::is_base_of_v<Error, std::decay_t<E>>
    AnyError(E&& error)  // NOLINT: implicit on purpose, like the original's error existential
        : held_(new Value<std::decay_t<E>>(std::forward<E>(error))) {}

    AnyError(const AnyError& other) noexcept : held_(other.held_) { held_->retain(); }
    AnyError(AnyError&& other) noexcept : held_(std::exchange(other.held_, nullptr)) {}
    AnyError& operator=(AnyError other) noexcept {
        std::swap(held_, other.held_);
        return *this;
    }
    ~AnyError() {
        if (held_) held_->release();
    }

    // The error being handled in a catch block; anything that is not an Error is wrapped.
    static AnyError current();
    static AnyError fromException(std::exception_ptr exception);

    template <class E>
    bool is() const {
        return as<E>() != nullptr;
    }
    // The error as E, or null when it is of another type.
    template <class E>
    const E* as() const {
        return dynamic_cast<const E*>(&error());
    }

    const Error& error() const { return held_->error(); }
    std::string description() const { return error().description(); }
    [[noreturn]] void rethrow() const;

private:
    // What keeps the error and knows its type; shared by copies, counted in place so that the handle is one
    // pointer, as an exception_ptr is.
    struct PLATFORM_API Held {
        virtual ~Held();
        virtual const Error& error() const = 0;
        [[noreturn]] virtual void rethrow() const = 0;

        void retain() const { references_.fetch_add(1, std::memory_order_relaxed); }
        void release() const {
            if (references_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
        }

    private:
        mutable std::atomic<std::size_t> references_ = 1;
    };
    template <class E>
    struct Value final : Held {
        explicit Value(E&& error) : value(std::move(error)) {}
        explicit Value(const E& error) : value(error) {}
        const Error& error() const override { return value; }
        [[noreturn]] void rethrow() const override { throw value; }
        E value;
    };
    struct Caught;

    explicit AnyError(const Held* held) : held_(held) {}

    const Held* held_;
};

}  // namespace Base
