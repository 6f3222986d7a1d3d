#pragma once

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Coding/FormatError.hpp"
#include "Platform/Foundation/Coding/Value.hpp"
#include "Platform/Foundation/Values/Data.hpp"

namespace Foundation {

// Property lists to and from the value tree. Dates and bytes are held as they are.
class PLATFORM_API PropertyListSerialization {
public:
    // Reads a binary or an XML property list; throws FormatError for anything else.
    static Value propertyList(const Data& data);
    // Writes a binary property list; throws EncodingError::invalidValue for text that is not UTF-8.
    static Data data(const Value& propertyList);
};

}  // namespace Foundation
