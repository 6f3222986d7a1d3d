#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/OptionSet.hpp"
#include "Platform/Foundation/Coding/FormatError.hpp"
#include "Platform/Foundation/Coding/Value.hpp"
#include "Platform/Foundation/Values/Data.hpp"

namespace Foundation {

// JSON text to and from the value tree. Objects keep the order of the text; numbers without a
// fraction or exponent become integers, others doubles.
class PLATFORM_API JSONSerialization {
public:
    enum class ReadingOptions : unsigned {
        mutableContainers = 1u << 0,  // accepted for compatibility; trees are always mutable
        mutableLeaves = 1u << 1,
        fragmentsAllowed = 1u << 2,  // a top level other than an array or object
    };
    enum class WritingOptions : unsigned {
        prettyPrinted = 1u << 0,
        sortedKeys = 1u << 1,
        fragmentsAllowed = 1u << 2,
        withoutEscapingSlashes = 1u << 3,  // "/" is written as "\/" unless this is set
    };

    // Throws FormatError for text that is not JSON, nested deeper than 512 levels, or a
    // fragment without `fragmentsAllowed`.
    static Value jsonObject(const Data& data, ReadingOptions options = {});
    // The same without the error: none for what jsonObject refuses. For a caller that only tries.
    static std::optional<Value> jsonObjectIfValid(const Data& data, ReadingOptions options = {});
    // Throws EncodingError::invalidValue for what JSON cannot hold: NaN, infinities, data and dates,
    // and a fragment at the top without `fragmentsAllowed`.
    static Data data(const Value& object, WritingOptions options = {});
    // Gives the text a member's value is written as instead of itself (as a JSON string), or none.
    using Replacement = std::function<std::optional<std::string>(const Value& member)>;
    // An object written as data writes it, each member value that is not an object first offered to replace,
    // through nested objects only (a list is offered whole, and nothing inside it): a redacted form written
    // straight from the tree, without a redacted copy of it.
    static Data data(const Value::Object& object, WritingOptions options, const Replacement& replace);
    // Whether `data` would write the value with no options.
    static bool isValidJSONObject(const Value& object);
};

BASE_OPTION_SET(JSONSerialization::ReadingOptions)
BASE_OPTION_SET(JSONSerialization::WritingOptions)

}  // namespace Foundation
