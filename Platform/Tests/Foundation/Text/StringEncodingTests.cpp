/*
 * Converts text to bytes in UTF-8, ASCII and Latin-1, and checks that a text the encoding cannot
 * express gives nullopt rather than partial data.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/Text/StringEncoding.hpp"

namespace {

using Foundation::Data;
using Foundation::StringEncoding;

TEST(StringEncoding, writesTextInEachEncodingOrGivesNothing) {
    EXPECT_EQ(Foundation::data("café", StringEncoding::utf8), Data::fromString("café"));
    EXPECT_EQ(Foundation::data("cafe", StringEncoding::ascii), Data::fromString("cafe"));
    EXPECT_EQ(Foundation::data("café", StringEncoding::ascii), std::nullopt);
    // Latin-1 writes é as the single byte 0xE9, where UTF-8 needs two.
    EXPECT_EQ(Foundation::data("café", StringEncoding::isoLatin1),
              Data(std::vector<std::uint8_t>{'c', 'a', 'f', 0xE9}));
    // The euro sign is U+20AC, above the 0xFF limit of Latin-1.
    EXPECT_EQ(Foundation::data("€", StringEncoding::isoLatin1), std::nullopt);
    // Empty text succeeds with empty data, which differs from the nullopt of a failure.
    EXPECT_EQ(Foundation::data("", StringEncoding::ascii), Data());
}

TEST(StringEncoding, illFormedTextIsReadWithReplacementCharacters) {
    // The byte 0xFF can never occur in UTF-8, so it is replaced by U+FFFD, written as EF BF BD.
    EXPECT_EQ(Foundation::data("a\xFF", StringEncoding::utf8), Data::fromString("a\xEF\xBF\xBD"));
}

}  // namespace
