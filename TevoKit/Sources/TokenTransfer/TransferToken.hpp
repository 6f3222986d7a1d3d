#pragma once

#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"

namespace TevoKit {

// A one-time key that carries a signed-in user on to a web application; read from {"data": {"key": text}},
// other members at both levels ignored. Decodable only.
struct TEVOKIT_API TransferToken {
    std::string key;

    bool operator==(const TransferToken&) const = default;

    static TransferToken decode(Foundation::Decoder& decoder) {
        return TransferToken{decoder.container().nestedContainer("data").decode<std::string>("key")};
    }
};

}  // namespace TevoKit
