/*
 * Codes a level as a keyed record and rebuilds it from the same two keys.
 */
#include "TevoKit/Sources/Logging/LogLevel.hpp"

#include "Platform/Foundation/Coding/Codable.hpp"

namespace TevoKit {

void LogLevel::encode(Foundation::Encoder& encoder) const {
    auto container = encoder.container();
    container.encode(value, "value");
    container.encode(name, "name");
}

LogLevel LogLevel::decode(Foundation::Decoder& decoder) {
    auto container = decoder.container();
    // The two decodes may run in either order, which access by key allows.
    return LogLevel(container.decode<std::int64_t>("value"), container.decode<std::string>("name"));
}

}  // namespace TevoKit
