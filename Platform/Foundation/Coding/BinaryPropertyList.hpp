#pragma once

#include "Platform/Foundation/Coding/Value.hpp"
#include "Platform/Foundation/Values/Data.hpp"

namespace Foundation {

// The binary property-list format (bplist00), written and read here rather than through libplist,
// whose dates are whole seconds in 32 bits plus microseconds and whose integers lose their sign.
// Null is written as the format's null object, and its files are flagged so in the trailer's first unused
// byte; in a file without the flag (written before), the text "$null" stands for null, as the original
// platform writes it.

// Throws EncodingError::invalidValue for text that is not UTF-8.
Data binaryPropertyList(const Value& root);
// Throws FormatError for bytes that are not a binary property list.
Value valueOfBinaryPropertyList(const Data& data);

}  // namespace Foundation
