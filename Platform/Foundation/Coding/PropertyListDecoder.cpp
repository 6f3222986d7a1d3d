/*
 * Reads the bytes into a tree for the decode template, rewrapping the reader's FormatError so that
 * callers see DecodingError for malformed data too.
 */
#include "Platform/Foundation/Coding/PropertyListDecoder.hpp"

#include "Platform/Foundation/Coding/PropertyListSerialization.hpp"

namespace Foundation {

Value PropertyListDecoder::read(const Data& data) {
    try {
        return PropertyListSerialization::propertyList(data);
    } catch (const FormatError& error) {
        throw DecodingError::dataCorrupted({{}, "The given data was not a valid property list.", error});
    }
}

}  // namespace Foundation
