#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "Platform/Base/Error.hpp"
#include "Platform/Base/Export.hpp"
#include "Platform/Base/Result.hpp"

namespace Core {

// The failure of a result made from neither a value nor an error.
class CORE_API ResultError final : public Base::Error {
public:
    enum class Kind { invalidState };

    static ResultError invalidState() { return ResultError(Kind::invalidState); }

    Kind kind() const { return kind_; }
    std::string description() const override;
    bool operator==(const ResultError& other) const { return kind_ == other.kind_; }

private:
    explicit ResultError(Kind kind) : kind_(kind) {}
    Kind kind_;
};

// A result from what a callback handed over: the error wins over a value; with neither, invalidState.
template <class T>
Base::Result<T> makeResult(std::optional<T> value, std::optional<Base::AnyError> error) {
    if (error) return Base::Result<T>(std::move(*error));
    if (value) return Base::Result<T>(std::move(*value));
    return Base::Result<T>(ResultError::invalidState());
}

// Transforms a success with a transform that may throw; what it throws becomes the failure.
template <class T, class F>
auto throwingMap(const Base::Result<T>& result, F&& transform) {
    using U = std::invoke_result_t<F, const T&>;
    if (result.isFailure()) return Base::Result<U>(*result.error());
    return Base::Result<U>::catching([&]() -> U { return transform(*result.value()); });
}

// Hands a success to a transform that returns a result and may throw; what it throws becomes the failure.
template <class T, class F>
auto throwingFlatMap(const Base::Result<T>& result, F&& transform) {
    using R = std::invoke_result_t<F, const T&>;
    if (result.isFailure()) return R(*result.error());
    try {
        return transform(*result.value());
    } catch (...) {
        return R(Base::AnyError::current());
    }
}

}  // namespace Core

template <>
struct std::hash<Core::ResultError> {
    std::size_t operator()(const Core::ResultError& error) const noexcept {
        return std::hash<int>{}(static_cast<int>(error.kind()));
    }
};
