#include "Platform/Foundation/Values/UUID.hpp"

#include <uuid/uuid.h>

namespace Foundation {

UUID::UUID() {
    uuid_generate_random(bytes_.data());
}

std::optional<UUID> UUID::fromUUIDString(std::string_view uuidString) {
    // uuid_parse reads a terminated string and checks its length, so an embedded NUL is refused too.
    std::string text(uuidString);
    Bytes bytes;
    if (uuid_parse(text.c_str(), bytes.data()) != 0) return std::nullopt;
    return UUID(bytes);
}

std::string UUID::uuidString() const {
    char text[37];
    uuid_unparse_upper(bytes_.data(), text);
    return text;
}

}  // namespace Foundation
