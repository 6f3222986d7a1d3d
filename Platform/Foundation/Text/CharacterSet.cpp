/*
 * Builds immutable sets of Unicode scalars on ICU's UnicodeSet. Text, a pattern or another set is
 * first turned into an unfrozen ICU set, which Storage then freezes and which copies of the
 * CharacterSet share through a pointer to const. Operations that yield a different set thaw a
 * copy, change it and wrap it in new Storage, so existing holders see no change.
 */
#include "Platform/Foundation/Text/CharacterSet.hpp"

#include <unicode/uniset.h>
#include <unicode/unistr.h>

#include "Platform/Base/FatalError.hpp"
#include "Platform/Base/Text.hpp"

namespace Foundation {

// Freezing in the constructor means no Storage is ever shared while its set can still change.
struct CharacterSet::Storage {
    explicit Storage(icu::UnicodeSet unfrozen) : set(std::move(unfrozen)) { set.freeze(); }
    icu::UnicodeSet set;
};

namespace {

// A copy of a frozen set stays frozen and ignores changes; this one takes them.
icu::UnicodeSet thawed(const icu::UnicodeSet& frozen) {
    // Starting from a fresh set and adding the members leaves the frozen state behind, which copy
    // construction would carry over.
    icu::UnicodeSet set;
    set.addAll(frozen);
    return set;
}

}  // namespace

// Even the empty set gets Storage, since the methods dereference storage_ without a null check.
CharacterSet::CharacterSet() : CharacterSet(std::make_shared<const Storage>(icu::UnicodeSet())) {}

CharacterSet::CharacterSet(std::string_view charactersIn)
    : CharacterSet(
          std::make_shared<const Storage>(icu::UnicodeSet().addAll(icu::UnicodeString::fromUTF8(charactersIn)))) {}

CharacterSet CharacterSet::fromPattern(std::string_view pattern) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeSet set(icu::UnicodeString::fromUTF8(pattern), status);
    // Patterns come from the presets below, so a bad one stops the process instead of being
    // reported to the caller.
    if (U_FAILURE(status)) Base::fatalError("Invalid character set pattern");
    return CharacterSet(std::make_shared<const Storage>(std::move(set)));
}

// Each preset is built once; callers get cheap copies of it.
#define CHARACTER_SET_PRESET(name, pattern)                      \
    CharacterSet CharacterSet::name() {                          \
        static const CharacterSet preset = fromPattern(pattern); \
        return preset;                                           \
    }

// The pattern is parsed on a preset's first call; a local static's initialisation makes threads
// arriving at the same time wait for it.
CHARACTER_SET_PRESET(decimalDigits, "[:Nd:]")
CHARACTER_SET_PRESET(whitespaces, Base::whitespacesPattern)
CHARACTER_SET_PRESET(whitespacesAndNewlines, Base::whitespacesAndNewlinesPattern)
CHARACTER_SET_PRESET(newlines, "[\\u000A-\\u000D\\u0085\\u2028\\u2029]")
CHARACTER_SET_PRESET(alphanumerics, "[[:L:][:M:][:N:]]")
CHARACTER_SET_PRESET(letters, "[[:L:][:M:]]")
CHARACTER_SET_PRESET(uppercaseLetters, "[[:Lu:][:Lt:]]")
CHARACTER_SET_PRESET(lowercaseLetters, "[:Ll:]")
CHARACTER_SET_PRESET(punctuationCharacters, "[:P:]")
CHARACTER_SET_PRESET(symbols, "[:S:]")

#undef CHARACTER_SET_PRESET

CharacterSet CharacterSet::inverted() const {
    icu::UnicodeSet set = thawed(storage_->set);
    return CharacterSet(std::make_shared<const Storage>(std::move(set.complement())));
}

// The members go into a thawed copy, so neither operand changes, and passing the set itself as the
// other one works.
CharacterSet CharacterSet::union_(const CharacterSet& other) const {
    icu::UnicodeSet set = thawed(storage_->set);
    return CharacterSet(std::make_shared<const Storage>(std::move(set.addAll(other.storage_->set))));
}

bool CharacterSet::contains(char32_t scalar) const {
    return storage_->set.contains(static_cast<UChar32>(scalar));
}

// Compares members, not pointers: sets made from "ab" and "bba" are equal though their storage
// differs.
bool CharacterSet::operator==(const CharacterSet& other) const {
    return storage_->set == other.storage_->set;
}

}  // namespace Foundation
