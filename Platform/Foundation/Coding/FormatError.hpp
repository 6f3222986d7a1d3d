#pragma once

#include <string>

#include "Platform/Base/Error.hpp"
#include "Platform/Base/Export.hpp"

namespace Foundation {

// Bytes that are not a text of their format (JSON, property list). The reason names where and why,
// never what the bytes held.
class PLATFORM_API FormatError final : public Base::Error {
public:
    explicit FormatError(std::string reason) : reason_(std::move(reason)) {}
    std::string description() const override { return reason_; }

private:
    std::string reason_;
};

}  // namespace Foundation
