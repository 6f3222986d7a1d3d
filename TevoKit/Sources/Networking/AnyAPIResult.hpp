#pragma once

#include <any>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "Platform/Base/Error.hpp"
#include "Platform/Base/Export.hpp"
#include "Platform/Base/Result.hpp"
#include "Platform/Base/TypeName.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"
#include "Platform/Foundation/Coding/JSONEncoder.hpp"

namespace TevoKit {

// An operation's final result as the completed hooks see it, whatever its Response type: success with the
// value, or failure with the error, and the printed form of either.
class TEVOKIT_API AnyAPIResult {
public:
    explicit AnyAPIResult(Base::AnyError error) : error_(std::move(error)) {}
    template <class T>
    explicit AnyAPIResult(Base::Result<T> result) {
        if (result.isFailure()) {
            error_ = *result.error();
        } else if constexpr (!std::is_void_v<T>) {
            value_ = std::move(result).get();
            describe_ = [](const std::any& value) { return printedForm(*std::any_cast<T>(&value)); };
        }
    }

    bool isSuccess() const { return !error_; }
    bool isFailure() const { return error_.has_value(); }
    const Base::AnyError* error() const { return error_ ? &*error_ : nullptr; }
    // The success value when it is a T; null for a failure or another type.
    template <class T>
    const T* value() const {
        return std::any_cast<T>(&value_);
    }
    // The printed form of the value or the description of the error; "()" for a success without a value.
    std::string description() const;

    // Back to the operation's own result type.
    template <class T>
    Base::Result<T> result() const {
        if (error_) return Base::Result<T>(*error_);
        if constexpr (std::is_void_v<T>) {
            return Base::Result<void>();
        } else {
            return Base::Result<T>(*std::any_cast<T>(&value_));
        }
    }

    // A value's own description when it has one, else its JSON form when it is encodable, else its type name.
    template <class T>
    static std::string printedForm(const T& value) {
        if constexpr (requires {
                          { value.description() } -> std::convertible_to<std::string>;
                      }) {
            return value.description();
        } else if constexpr (Foundation::Encodable<T>) {
            try {
                Foundation::JSONEncoder encoder;
                encoder.outputFormatting = Foundation::JSONEncoder::OutputFormatting::sortedKeys;
                return encoder.encode(value).toString();
            } catch (...) {
                return "<invalid>";
            }
        } else if constexpr (Base::HasTypeName<T>) {
            return Base::typeName<T>();
        } else {
            return "<value>";
        }
    }

private:
    std::any value_;
    std::optional<Base::AnyError> error_;
    std::string (*describe_)(const std::any&) = nullptr;
};

}  // namespace TevoKit
