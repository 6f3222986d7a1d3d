#pragma once

#include <optional>
#include <string>

#include "Platform/Base/Error.hpp"
#include "Platform/Base/Export.hpp"

namespace Core {

// A copy between streams that failed, with the stream's own error when it reported one.
class CORE_API StreamError final : public Base::Error {
public:
    enum class Kind { readError, writeError };

    static StreamError readError(std::optional<Base::AnyError> underlying = std::nullopt) {
        return StreamError(Kind::readError, std::move(underlying));
    }
    static StreamError writeError(std::optional<Base::AnyError> underlying = std::nullopt) {
        return StreamError(Kind::writeError, std::move(underlying));
    }

    Kind kind() const { return kind_; }
    const std::optional<Base::AnyError>& underlying() const { return underlying_; }
    std::string description() const override;

private:
    StreamError(Kind kind, std::optional<Base::AnyError> underlying)
        : kind_(kind), underlying_(std::move(underlying)) {}

    Kind kind_;
    std::optional<Base::AnyError> underlying_;
};

}  // namespace Core
