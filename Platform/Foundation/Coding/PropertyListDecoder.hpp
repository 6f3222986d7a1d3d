#pragma once

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"
#include "Platform/Foundation/Values/Data.hpp"

namespace Foundation {

// Decodes a value from a binary or XML property list, strictly (see Decoder). Bytes that are not a
// property list fail with DecodingError::dataCorrupted at the empty path, the reader's error as its
// underlying error.
//
//   auto metadata = Foundation::PropertyListDecoder().decode<PackageMetadata>(file);
class PLATFORM_API PropertyListDecoder {
public:
    CodingUserInfo userInfo;

    template <Decodable T>
    T decode(const Data& data) const {
        return Decoder::decodeTree<T>(read(data), CodingOptions{true, DateCodingStrategy::deferredToDate, &userInfo});
    }

private:
    static Value read(const Data& data);
};

}  // namespace Foundation
