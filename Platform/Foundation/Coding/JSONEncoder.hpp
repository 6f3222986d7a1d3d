#pragma once

#include "Platform/Base/Export.hpp"
#include "Platform/Base/OptionSet.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"
#include "Platform/Foundation/Values/Data.hpp"

namespace Foundation {

// Encodes a value as UTF-8 JSON: compact, keys in the order the value wrote them, "/" escaped as "\/",
// dates as seconds since 2001 and bytes as base64 by default. A bare string or number at the top is
// allowed. NaN and infinities fail with EncodingError::invalidValue.
//
//   Foundation::JSONEncoder encoder;
//   encoder.outputFormatting = JSONEncoder::OutputFormatting::prettyPrinted |
//   JSONEncoder::OutputFormatting::sortedKeys; Foundation::Data body = encoder.encode(token);
class PLATFORM_API JSONEncoder {
public:
    enum class OutputFormatting : unsigned {
        prettyPrinted = 1u << 0,
        sortedKeys = 1u << 1,
        withoutEscapingSlashes = 1u << 2,
    };
    using DateEncodingStrategy = DateCodingStrategy;

    OutputFormatting outputFormatting{};
    DateEncodingStrategy dateEncodingStrategy = DateEncodingStrategy::deferredToDate;
    CodingUserInfo userInfo;

    template <Encodable T>
    Data encode(const T& value) const {
        return write(Encoder::encodeTree(value, CodingOptions{false, dateEncodingStrategy, &userInfo}));
    }

private:
    Data write(const Value& tree) const;
};

BASE_OPTION_SET(JSONEncoder::OutputFormatting)

}  // namespace Foundation
