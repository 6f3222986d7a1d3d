#pragma once

#include <memory>
#include <string_view>

#include "Platform/Base/Export.hpp"

namespace Foundation {

// A set of Unicode scalars, with the platform's presets. A value: copies share one frozen set, so
// copying is cheap and reading from several threads is safe.
class PLATFORM_API CharacterSet {
public:
    // The empty set.
    CharacterSet();
    // Every scalar of the given text.
    explicit CharacterSet(std::string_view charactersIn);

    // General category Nd: the decimal digits of every script.
    static CharacterSet decimalDigits();
    // Zs and the tab.
    static CharacterSet whitespaces();
    // Z*, U+000A to U+000D, U+0085 and the tab.
    static CharacterSet whitespacesAndNewlines();
    // U+000A to U+000D, U+0085, U+2028, U+2029.
    static CharacterSet newlines();
    // L*, M* and N*.
    static CharacterSet alphanumerics();
    // L* and M*.
    static CharacterSet letters();
    // Lu and Lt.
    static CharacterSet uppercaseLetters();
    // Ll.
    static CharacterSet lowercaseLetters();
    // P*.
    static CharacterSet punctuationCharacters();
    // S*.
    static CharacterSet symbols();

    CharacterSet inverted() const;
    CharacterSet union_(const CharacterSet& other) const;
    bool contains(char32_t scalar) const;

    bool operator==(const CharacterSet& other) const;

private:
    struct Storage;
    explicit CharacterSet(std::shared_ptr<const Storage> storage) : storage_(std::move(storage)) {}
    static CharacterSet fromPattern(std::string_view pattern);

    std::shared_ptr<const Storage> storage_;
};

}  // namespace Foundation
