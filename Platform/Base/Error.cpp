#include "Platform/Base/Error.hpp"

namespace Base {

Error::~Error() = default;

const char* Error::what() const noexcept {
    try {
        what_ = description();
    } catch (...) {
        what_ = "error";
    }
    return what_.c_str();
}

AnyError::Held::~Held() = default;

// An error caught as an exception: rethrown as that same exception.
struct AnyError::Caught final : Held {
    Caught(std::exception_ptr exception, const Error& error) : exception(std::move(exception)), caught(&error) {}
    const Error& error() const override { return *caught; }
    [[noreturn]] void rethrow() const override { std::rethrow_exception(exception); }
    std::exception_ptr exception;
    const Error* caught;  // the object exception keeps alive
};

AnyError AnyError::current() {
    return fromException(std::current_exception());
}

AnyError AnyError::fromException(std::exception_ptr exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const Error& error) {
        return AnyError(new Caught(exception, error));
    } catch (const std::exception& other) {
        return AnyError(StandardError(other.what()));
    } catch (...) {
        return AnyError(UnknownError());
    }
}

void AnyError::rethrow() const {
    held_->rethrow();
    std::terminate();  // not reached: every Held throws, though a virtual call cannot say so
}

}  // namespace Base
