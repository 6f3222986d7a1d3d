#pragma once

#include <concepts>

#include "Platform/Base/Export.hpp"

namespace TevoKit {

class LogMessageValue;

// A type that renders itself as message text, deciding its own shown text. Errors and other
// polymorphic types derive from it; generic code takes any type with logValue() (ConvertibleToLogValue).
class TEVOKIT_API LogValueConvertible {
public:
    virtual ~LogValueConvertible();
    virtual LogMessageValue logValue() const = 0;
};

template <class T>
concept ConvertibleToLogValue = requires(const T& value) {
    { value.logValue() } -> std::same_as<LogMessageValue>;
};

}  // namespace TevoKit
