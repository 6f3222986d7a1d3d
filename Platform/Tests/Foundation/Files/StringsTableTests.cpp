#include <gtest/gtest.h>

#include "Platform/Foundation/Files/StringsTable.hpp"

namespace {

using Foundation::Data;
using Foundation::parseStringsTable;
using Table = std::map<std::string, std::string>;

Data bytes(std::string_view text) {
    return Data::fromString(std::string(text));
}

// The text (ASCII and \u escapes of C++) as UTF-16 of that byte order, with or without its mark.
Data utf16(std::u16string_view text, bool bigEndian, bool mark) {
    std::string out;
    if (mark) out += bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t unit : text) {
        char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        out += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes(out);
}

TEST(StringsTable, readsTheTextFormWithCommentsEscapesAndUnquotedKeys) {
    auto table = parseStringsTable(bytes(R"(/* The sign-in screen */
"SignIn.Title" = "Sign In";  // trailing comment
"Quote" = "She said \"hi\" \\ and 'bye'\t.";
"Lines"="one\ntwo\r";
"Unicode" = "caf\U00E9 \u20AC \UD83D\UDE00";
"Octal" = "\101\060";
"Other escape" = "\q";
"UTF-8" = "Olá";
unquoted.key_1 = "bare";
"Percent" = "100%%";
"Same";
"Twice" = "first";
"Twice" = "last";
/* a closing comment */)"));
    ASSERT_TRUE(table);
    EXPECT_EQ(*table, (Table{{"SignIn.Title", "Sign In"},
                             {"Quote", "She said \"hi\" \\ and 'bye'\t."},
                             {"Lines", "one\ntwo\r"},
                             {"Unicode", "caf\u00E9 \u20AC \U0001F600"},
                             {"Octal", "A0"},
                             {"Other escape", "q"},
                             {"UTF-8", "Olá"},
                             {"unquoted.key_1", "bare"},
                             {"Percent", "100%%"},
                             {"Same", "Same"},
                             {"Twice", "last"}}));
    EXPECT_EQ(parseStringsTable(bytes("{ \"a\" = \"b\"; }")), (Table{{"a", "b"}}));
    EXPECT_EQ(parseStringsTable(bytes("\xEF\xBB\xBF\"a\" = \"b\";")), (Table{{"a", "b"}}));
    EXPECT_EQ(parseStringsTable(bytes("")), Table{});
    EXPECT_EQ(parseStringsTable(bytes("  // only a comment\n")), Table{});
}

TEST(StringsTable, readsUTF16InEitherByteOrderWithOrWithoutItsMark) {
    std::u16string_view text = u"/* c */ \"Gr\u00FC\u00DF\" = \"\u4F60\u597D \U0001F600\";\n";
    Table expected{{"Gr\u00FC\u00DF", "\u4F60\u597D \U0001F600"}};
    for (bool bigEndian : {true, false})
        for (bool mark : {true, false})
            EXPECT_EQ(parseStringsTable(utf16(text, bigEndian, mark)), expected) << bigEndian << mark;
}

TEST(StringsTable, readsAPropertyListKeepingItsTexts) {
    EXPECT_EQ(parseStringsTable(bytes("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                                      "<key>a</key><string>b</string><key>n</key><integer>1</integer></dict></plist>")),
              (Table{{"a", "b"}}));
    EXPECT_EQ(parseStringsTable(bytes("<plist version=\"1.0\"><array/></plist>")), std::nullopt);
}

TEST(StringsTable, aSyntaxErrorGivesNone) {
    for (const char* text : {
             "\"a\" = \"b\"",         // no semicolon
             "\"a\" = \"b;",          // string left open
             "\"a\" = ;",             // no value
             "\"a\" \"b\";",          // no equals sign
             "/* open comment",       //
             "{ \"a\" = \"b\";",      // brace left open
             "\"a\" = \"b\"; }",      // brace never opened
             "\"a\" = \"\\U\";",      // \U without digits
             "\"a\" = \"caf\xE9\";",  // Latin-1, not UTF-8
             "= \"b\";",              //
         })
        EXPECT_EQ(parseStringsTable(bytes(text)), std::nullopt) << text;
    EXPECT_EQ(parseStringsTable(bytes("\xFF\xFE\"\0")), std::nullopt);  // an odd number of bytes
}

}  // namespace
