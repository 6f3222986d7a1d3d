#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/Hashing.hpp"
#include "Platform/Foundation/Coding/Decoder.hpp"
#include "Platform/Foundation/Coding/Encoder.hpp"

namespace TevoKit {

// How severe a message is (Logger::Level). Levels are ordered by value alone but equal only when the
// name agrees too, so two levels of one value with different names are neither ordered nor equal.
class TEVOKIT_API LogLevel {
public:
    std::int64_t value;
    std::string name;  // what the log shows for the level

    LogLevel(std::int64_t value, std::string name) : value(value), name(std::move(name)) {}

    // Inline, so that checking a level before building a message costs no call.
    static const LogLevel& verbose() { return preset<0>("\U0001F49C [Verbose]"); }
    static const LogLevel& debug() { return preset<1>("\U0001F49A [Debug]"); }
    static const LogLevel& info() { return preset<2>("\U0001F499 [Info]"); }
    static const LogLevel& warning() { return preset<3>("\U0001F49B [Warning]"); }
    static const LogLevel& error() { return preset<4>("\u2764\uFE0F [Error]"); }  // with the emoji variation selector
    static const LogLevel& alert() { return preset<5>("\U0001F5A4 [ALERT]"); }

    // A keyed record of "value" then "name"; decoding needs both.
    void encode(Foundation::Encoder& encoder) const;
    static LogLevel decode(Foundation::Decoder& decoder);

    bool operator==(const LogLevel&) const = default;
    friend bool operator<(const LogLevel& left, const LogLevel& right) { return left.value < right.value; }
    friend bool operator<=(const LogLevel& left, const LogLevel& right) { return left.value <= right.value; }
    friend bool operator>(const LogLevel& left, const LogLevel& right) { return left.value > right.value; }
    friend bool operator>=(const LogLevel& left, const LogLevel& right) { return left.value >= right.value; }

private:
    template <std::int64_t Value>
    static const LogLevel& preset(const char* name) {
        static const LogLevel level(Value, name);
        return level;
    }
};

}  // namespace TevoKit

template <>
struct std::hash<TevoKit::LogLevel> {
    std::size_t operator()(const TevoKit::LogLevel& level) const { return Base::hashValues(level.value, level.name); }
};
