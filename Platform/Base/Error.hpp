#pragma once

#include <exception>
#include <memory>
#include <string>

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
class PLATFORM_API AnyError {
public:
    template <class E>
        requires std::is_base_of_v<Error, std::decay_t<E>>
    AnyError(E&& error)  // NOLINT: implicit on purpose, like the original's error existential
        : AnyError(std::make_exception_ptr(std::decay_t<E>(std::forward<E>(error)))) {}

    // The error being handled in a catch block; anything that is not an Error is wrapped.
    static AnyError current();
    static AnyError fromException(std::exception_ptr exception);

    template <class E>
    bool is() const {
        return dynamic_cast<const E*>(error_) != nullptr;
    }
    // The error as E, or null when it is of another type.
    template <class E>
    const E* as() const {
        return dynamic_cast<const E*>(error_);
    }

    const Error& error() const { return *error_; }
    std::string description() const { return error_->description(); }
    [[noreturn]] void rethrow() const;

private:
    explicit AnyError(std::exception_ptr exception);

    std::exception_ptr exception_;
    const Error* error_ = nullptr;  // points into the object exception_ keeps alive
};

}  // namespace Base
