#pragma once

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"
#include "Platform/Foundation/Values/Data.hpp"

namespace Foundation {

// Decodes a value from UTF-8 JSON, strictly (see Decoder). Text that is not JSON fails with
// DecodingError::dataCorrupted at the empty path, the reader's error as its underlying error.
//
//   auto token = Foundation::JSONDecoder().decode<Token>(body);
class PLATFORM_API JSONDecoder {
public:
    using DateDecodingStrategy = DateCodingStrategy;

    DateDecodingStrategy dateDecodingStrategy = DateDecodingStrategy::deferredToDate;
    CodingUserInfo userInfo;

    template <Decodable T>
    T decode(const Data& data) const {
        return decodeTree<T>(read(data));
    }
    // The same from a tree already read (JSONSerialization::jsonObject with fragmentsAllowed).
    template <Decodable T>
    T decodeTree(const Value& tree) const {
        return Decoder::decodeTree<T>(tree, CodingOptions{false, dateDecodingStrategy, &userInfo});
    }

private:
    static Value read(const Data& data);
};

}  // namespace Foundation
