/*
 * Parses JSON bytes into the tree that decoding starts from, turning format errors into decoding
 * errors.
 */
#include "Platform/Foundation/Coding/JSONDecoder.hpp"

#include "Platform/Foundation/Coding/JSONSerialization.hpp"

namespace Foundation {

Value JSONDecoder::read(const Data& data) {
    try {
        // Fragments are allowed so a bare 42 parses.
        return JSONSerialization::jsonObject(data, JSONSerialization::ReadingOptions::fragmentsAllowed);
    } catch (const FormatError& error) {
        throw DecodingError::dataCorrupted({{}, "The given data was not valid JSON.", error});
    }
}

}  // namespace Foundation
