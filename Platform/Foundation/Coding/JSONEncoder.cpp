/*
 * Turns a finished value tree into JSON bytes, mapping each formatting flag onto the serializer's
 * matching option.
 */
#include "Platform/Foundation/Coding/JSONEncoder.hpp"

#include "Platform/Foundation/Coding/JSONSerialization.hpp"

namespace Foundation {

Data JSONEncoder::write(const Value& tree) const {
    using Writing = JSONSerialization::WritingOptions;
    // The starting value whatever the formatting, so a top-level scalar can be written; the flags
    // below only add to it.
    auto options = Writing::fragmentsAllowed;
    if (Base::contains(outputFormatting, OutputFormatting::prettyPrinted)) options |= Writing::prettyPrinted;
    if (Base::contains(outputFormatting, OutputFormatting::sortedKeys)) options |= Writing::sortedKeys;
    if (Base::contains(outputFormatting, OutputFormatting::withoutEscapingSlashes)) {
        options |= Writing::withoutEscapingSlashes;
    }
    return JSONSerialization::data(tree, options);
}

}  // namespace Foundation
