#pragma once

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/TypeName.hpp"
#include "Platform/Foundation/Coding/JSONEncoder.hpp"
#include "Platform/Foundation/Coding/Value.hpp"
#include "Platform/Foundation/URL/URL.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "TevoKit/Sources/Logging/KeyPathReflection/Reflection.hpp"
#include "TevoKit/Sources/Logging/LogModifier.hpp"
#include "TevoKit/Sources/Logging/LogSegment.hpp"
#include "TevoKit/Sources/Logging/LogValueConvertible.hpp"
#include "TevoKit/Sources/Logging/TextDescription.hpp"

namespace TevoKit {

// Builds a message's segments (Logger::Message::Value::StringInterpolation): one per literal piece,
// empty pieces included, and what each interpolated value gives. Every form but the log-value one
// takes the modifier that makes the value's shown text; there is no default.
class TEVOKIT_API LogStringInterpolation {
public:
    std::vector<LogSegment> segments;

    // The literal capacity is not needed: segments are counted, not characters.
    LogStringInterpolation(std::size_t literalCapacity, std::size_t interpolationCount);

    void appendLiteral(std::string_view literal);

    // A value with a lossless text form; an absent one reads "nil".
    template <LosslessTextConvertible T>
    void appendInterpolation(const T& value, const LogModifier& modifier) {
        appendText(textDescription(value), modifier);
    }
    template <LosslessTextConvertible T>
    void appendInterpolation(const std::optional<T>& value, const LogModifier& modifier) {
        appendText(textDescription(value), modifier);
    }
    // A URL, by its absolute text; an absent one reads "nil".
    void appendInterpolation(const std::optional<Foundation::URL>& value, const LogModifier& modifier);
    // Any describable value, by its printed form.
    template <TextDescribable T>
    void appendInterpolationVerbatim(const T& value, const LogModifier& modifier) {
        appendText(textDescription(value), modifier);
    }
    // A type, by its unqualified name.
    template <Base::HasTypeName T>
    void appendInterpolation(std::type_identity<T>, const LogModifier& modifier) {
        appendText(Base::typeName<T>(), modifier);
    }
    // A JSON object with the dotted key paths whose values are shown (JSONLogValue).
    void appendInterpolation(const Foundation::Value::Object& value, const std::unordered_set<std::string>& allowed,
                             const LogModifier& modifier);
    // An encodable value as a JSONLogValue of its JSON object, showing the properties at the allowed key
    // paths, which name stored properties from T downward. Appends nothing when the value does not
    // encode as a JSON object. A property whose coding key differs from its name stays hidden.
    template <Foundation::Encodable T>
    void appendInterpolation(const T& value, const std::vector<Core::PartialKeyPath<T>>& allowed,
                             const LogModifier& modifier) {
        std::optional<Foundation::Data> encoded;
        try {
            encoded = Foundation::JSONEncoder().encode(value);
        } catch (const std::exception&) {
        }
        appendEncoded(encoded, allowedPropertyPaths(allowed), modifier);
    }
    // A value that renders itself: its segments, unchanged.
    template <ConvertibleToLogValue T>
    void appendInterpolation(const T& value) {
        appendSegments(value.logValue());
    }

private:
    // The dotted names of the allowed properties, as the nested listing of T names them.
    template <class T>
    static std::unordered_set<std::string> allowedPropertyPaths(const std::vector<Core::PartialKeyPath<T>>& allowed) {
        std::unordered_set<std::string> paths;
        auto isAllowed = [&](const Core::PartialKeyPath<T>& keyPath) {
            for (const auto& entry : allowed)
                if (entry == keyPath) return true;
            return false;
        };
        for (const auto& property : Reflection::allNestedNamedKeyPaths(Core::identityKeyPath<T>(), {})) {
            if (!isAllowed(property.keyPath)) continue;
            std::string path;
            for (const auto& name : property.names) path += (path.empty() ? "" : ".") + name;
            paths.insert(std::move(path));
        }
        return paths;
    }

    void appendEncoded(const std::optional<Foundation::Data>& json, const std::unordered_set<std::string>& allowed,
                       const LogModifier& modifier);
    void appendText(std::string text, const LogModifier& modifier);
    void appendSegments(const LogMessageValue& value);
};

// One interpolated value and its form, made by the helpers of LogMessageValue for its interpolating
// constructor: it holds copies of the values it was made from.
template <class Append>
struct LogInterpolation {
    Append append;
};
// Spelled out: clang before 17 does not deduce an aggregate's arguments.
template <class Append>
LogInterpolation(Append) -> LogInterpolation<Append>;

template <class T>
inline constexpr bool isLogInterpolation = false;
template <class Append>
inline constexpr bool isLogInterpolation<LogInterpolation<Append>> = true;

// What may go into a "{}" of a message: a value with its modifier, or a value that renders itself.
template <class T>
concept LogInterpolationArgument = isLogInterpolation<T> || ConvertibleToLogValue<T>;

}  // namespace TevoKit
