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

AnyError::AnyError(std::exception_ptr exception) : exception_(std::move(exception)) {
    try {
        std::rethrow_exception(exception_);
    } catch (const Error& error) {
        error_ = &error;
    }
}

AnyError AnyError::current() { return fromException(std::current_exception()); }

AnyError AnyError::fromException(std::exception_ptr exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const Error&) {
        return AnyError(exception);
    } catch (const std::exception& other) {
        return AnyError(StandardError(other.what()));
    } catch (...) {
        return AnyError(UnknownError());
    }
}

void AnyError::rethrow() const { std::rethrow_exception(exception_); }

}  // namespace Base
