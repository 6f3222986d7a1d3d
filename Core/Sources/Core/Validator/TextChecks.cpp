#include "Core/Sources/Core/Validator/TextChecks.hpp"

#include <algorithm>

#include "Core/Sources/Core/Extensions/Foundation/CharacterSetExtensions.hpp"
#include "Platform/Base/FatalError.hpp"
#include "Platform/Base/Text.hpp"

namespace Core::TextChecks {

std::shared_ptr<Foundation::NSRegularExpression> compile(const std::string& pattern,
                                                         Foundation::NSRegularExpression::Options options) {
    try {
        return Foundation::NSRegularExpression::create(pattern, options);
    } catch (const Base::Error& error) {
        Base::fatalError("Invalid regular expression \"" + pattern + "\": " + error.description());
    }
}

std::int64_t countCharacters(std::string_view text, const Foundation::CharacterSet& in) {
    auto characters = Base::graphemes(text);
    return std::ranges::count_if(characters, [&](const std::string& character) { return contains(in, character); });
}

std::int64_t characterCount(std::string_view text) {
    return static_cast<std::int64_t>(Base::graphemeCount(text));
}

bool containsCharacter(std::string_view text, std::string_view character) {
    auto characters = Base::graphemes(text);
    return std::ranges::any_of(characters,
                               [&](const std::string& each) { return Base::canonicallyEqual(each, character); });
}

}  // namespace Core::TextChecks
