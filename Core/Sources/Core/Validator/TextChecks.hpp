#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Text/CharacterSet.hpp"
#include "Platform/Foundation/Text/NSRegularExpression.hpp"

// What the validators of text share.
namespace Core::TextChecks {

// A pattern that does not compile is a programming error: the process stops where the validator is made.
CORE_API std::shared_ptr<Foundation::NSRegularExpression> compile(const std::string& pattern,
                                                                  Foundation::NSRegularExpression::Options options);

// The characters of the text whose first scalar is in the set.
CORE_API std::int64_t countCharacters(std::string_view text, const Foundation::CharacterSet& in);

// The text's characters, and whether one of them equals the character (canonically).
CORE_API std::int64_t characterCount(std::string_view text);
CORE_API bool containsCharacter(std::string_view text, std::string_view character);

}  // namespace Core::TextChecks
