#include "TevoKit/Sources/SSO/Models/PercentEncoded.hpp"

#include "Platform/Foundation/Coding/CodingError.hpp"
#include "Platform/Foundation/URL/URLAllowedCharacters.hpp"

namespace TevoKit {

Foundation::Data percentDecodedJSON(std::string_view text, std::string_view typeName) {
    auto decoded = Foundation::removingPercentEncoding(text);
    if (!decoded) {
        throw Foundation::DecodingError::dataCorrupted(
            Foundation::DecodingError::Context({}, std::string(typeName) + ": removingPercentEncoding failed"));
    }
    return Foundation::Data::fromString(*decoded);
}

}  // namespace TevoKit
