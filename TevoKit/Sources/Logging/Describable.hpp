#pragma once

#include <string>
#include <type_traits>

#include "TevoKit/Sources/Logging/TextDescription.hpp"

namespace TevoKit {

// A value that gives a text description of itself, kept as that description: what log attributes hold.
class Describable {
public:
    template <TextDescribable T>
    requires(!std::is_same_v<T, Describable>)
        Describable(const T& value)  // NOLINT: implicit, so attribute tables read {{key, 1}, {key, "text"}}
        : description_(textDescription(value)) {}

    const std::string& description() const { return description_; }

    bool operator==(const Describable&) const = default;

private:
    std::string description_;
};

}  // namespace TevoKit
