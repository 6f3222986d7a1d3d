#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "TevoKit/Sources/Logging/LogFormat.hpp"
#include "TevoKit/Sources/Logging/LogModifier.hpp"
#include "TevoKit/Sources/Logging/LogSegment.hpp"
#include "TevoKit/Sources/Logging/LogStringInterpolation.hpp"
#include "TevoKit/Sources/Logging/LogValueConvertible.hpp"

namespace TevoKit {

// The text of a message (Logger::Message::Value): segments, each with a full and a shown text.
// Values compare segment by segment, so equal texts cut differently are not equal.
//
//   using Value = Logger::Message::Value;
//   Value plain = "Starting flush";                                  // one segment
//   Value text("Contact: '{}' of {}", Value::private_(contactId),    // "Contact: '<private>' of 3" is shown
//              Value::public_(count));
//
// Each "{}" takes one value, and each value names its modifier: public_ or private_, verbatim(v, m) for any
// describable value, type<T>(m) for a type's name, or a log value (a LogValueConvertible) as it is.
// A value without a modifier does not compile.
class TEVOKIT_API LogMessageValue : public LogValueConvertible {
public:
    using Segment = LogSegment;
    using Modifier = LogModifier;
    using StringInterpolation = LogStringInterpolation;

    std::vector<Segment> segments;

    LogMessageValue() = default;  // no segments
    explicit LogMessageValue(std::vector<Segment> segments) : segments(std::move(segments)) {}
    explicit LogMessageValue(StringInterpolation interpolation) : segments(std::move(interpolation.segments)) {}

    // A literal: one segment with the literal as both texts.
    template <std::size_t N>
    LogMessageValue(const char (&literal)[N])  // NOLINT: implicit, as a literal
        : segments{Segment{std::string(literal, N - 1), std::string(literal, N - 1)}} {}
    // A single-character literal ('a'), or a single code point (U'é'): one segment holding it. Only these
    // exact types, so no number turns into a character.
    template <std::same_as<char> C>
    LogMessageValue(C character)  // NOLINT: implicit, as a literal
        : segments{Segment{std::string(1, character), std::string(1, character)}} {}
    template <std::same_as<char32_t> C>
    LogMessageValue(C codePoint)  // NOLINT: implicit, as a literal
        : segments{Segment{utf8(codePoint), utf8(codePoint)}} {}
    // A buffer filled at run time is no literal: it would show unmodified (and past its end).
    template <std::size_t N>
    LogMessageValue(char (&buffer)[N]) = delete;

    // A literal with interpolated values: a segment per literal piece and what each value gives, in order.
    template <LogInterpolationArgument... Args>
    requires(sizeof...(Args) > 0)
        LogMessageValue(LogFormat<std::type_identity_t<Args>...> format, const Args&... args)  // NOLINT: implicit
    {
        StringInterpolation interpolation(0, 0);
        interpolation.segments.reserve(2 * sizeof...(Args) + 3);  // a channel's tag and end fit in as well
        std::size_t piece = 0;
        ((interpolation.appendLiteral(format.piece(piece++)), append(interpolation, args)), ...);
        interpolation.appendLiteral(format.piece(piece));
        segments = std::move(interpolation.segments);
    }

    std::string internal() const;  // the full text
    std::string external() const;  // the shown text

    LogMessageValue logValue() const override { return *this; }

    bool operator==(const LogMessageValue& other) const { return segments == other.segments; }

    // Interpolated values for the constructor above. Each keeps a copy of what it is given (moved when
    // it may be), so one kept past its statement still holds its value.
    template <class T>
    static auto public_(T&& value) {
        return interpolation(std::forward<T>(value), Modifier::public_());
    }
    template <class T>
    static auto private_(T&& value) {
        return interpolation(std::forward<T>(value), Modifier::private_());
    }
    template <class T>
    static auto verbatim(T&& value, Modifier modifier) {
        return LogInterpolation{[value = std::forward<T>(value), modifier](StringInterpolation& interpolation) {
            interpolation.appendInterpolationVerbatim(value, modifier);
        }};
    }
    template <class T>
    static auto type(Modifier modifier) {
        return LogInterpolation{[modifier](StringInterpolation& interpolation) {
            interpolation.appendInterpolation(std::type_identity<T>{}, modifier);
        }};
    }
    // Any form of StringInterpolation::appendInterpolation, with its arguments.
    template <class... A>
    static auto interpolation(A&&... arguments) {
        return LogInterpolation{[... arguments = std::forward<A>(arguments)](StringInterpolation& interpolation) {
            interpolation.appendInterpolation(arguments...);
        }};
    }

private:
    static std::string utf8(char32_t codePoint);

    template <class Arg>
    static void append(StringInterpolation& interpolation, const Arg& argument) {
        if constexpr (isLogInterpolation<Arg>) {
            argument.append(interpolation);
        } else {
            interpolation.appendInterpolation(argument);
        }
    }
};

// The values one after the other with separator between each two; the full and the shown texts are
// those of the values joined by separator.
TEVOKIT_API LogMessageValue joined(const std::vector<LogMessageValue>& values, std::string_view separator);

}  // namespace TevoKit
