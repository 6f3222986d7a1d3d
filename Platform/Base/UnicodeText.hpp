#pragma once

#include <unicode/unistr.h>

#include <string>

namespace Base {

// ICU's text as UTF-8, for the sources that talk to ICU; apart from Text.hpp so that its users need no ICU.
std::string utf8(const icu::UnicodeString& text);

}  // namespace Base
