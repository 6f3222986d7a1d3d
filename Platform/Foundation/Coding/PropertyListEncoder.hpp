#pragma once

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"
#include "Platform/Foundation/Values/Data.hpp"

namespace Foundation {

// Encodes a value as a binary property list (bplist00); dates and bytes are written as they are.
//
//   Foundation::Data file = Foundation::PropertyListEncoder().encode(items);
class PLATFORM_API PropertyListEncoder {
public:
    CodingUserInfo userInfo;

    template <Encodable T>
    Data encode(const T& value) const {
        return write(Encoder::encodeTree(value, CodingOptions{true, DateCodingStrategy::deferredToDate, &userInfo}));
    }

private:
    static Data write(const Value& tree);
};

}  // namespace Foundation
