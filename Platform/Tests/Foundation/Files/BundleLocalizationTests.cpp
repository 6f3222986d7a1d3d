/*
 * Checks how a Bundle picks a language folder and looks up texts in its .strings tables. Each test
 * writes .lproj folders into a temporary directory, sets the locale variables through
 * EnvironmentVariable objects, and asks the bundle for a string. The language is worked out from
 * the environment at each lookup, so one bundle can serve several languages in turn. Tables that
 * have been read are kept by the bundle, which makes the order of writes and lookups matter.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Platform/Foundation/Files/Bundle.hpp"
#include "testing/EnvironmentVariable.hpp"
#include "testing/TemporaryDirectory.hpp"

namespace {

namespace fs = std::filesystem;
using Foundation::Bundle;
using Testing::EnvironmentVariable;

// Builds a table in the XML property list form. Keys and values go in unescaped, so they must not
// contain characters such as < or &.
std::string strings(const std::map<std::string, std::string>& entries) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>";
    for (const auto& [key, value] : entries) text += "<key>" + key + "</key><string>" + value + "</string>";
    return text + "</dict></plist>";
}

class BundleLocalizationTest : public testing::Test {
protected:
    BundleLocalizationTest() {
        write("en.lproj/Localizable.strings", strings({{"Greeting", "Hello"}, {"OnlyEnglish", "Only"}}));
        write("de.lproj/Localizable.strings", strings({{"Greeting", "Hallo"}}));
        write("pt_BR.lproj/Localizable.strings", strings({{"Greeting", "Olá"}}));
        write("de.lproj/Other.strings", strings({{"Greeting", "Servus"}}));
        write("fr.lproj/Localizable.strings", "not a property list");
        bundle = Bundle::atPath(folder.path());
    }
    void write(const std::string& name, const std::string& content) {
        fs::create_directories((folder.path() / name).parent_path());
        std::ofstream(folder.path() / name) << content;
    }
    std::string greeting() const { return bundle->localizedString("Greeting", std::nullopt, "Localizable"); }

    // The order of members matters: the folder exists before the bundle that reads it. The
    // variables below are cleared before the constructor body runs, so the locale of the machine
    // does not affect the results.
    Testing::TemporaryDirectory folder;
    std::shared_ptr<Bundle> bundle;
    EnvironmentVariable language{"LANGUAGE", std::nullopt}, all{"LC_ALL", std::nullopt},
        messages{"LC_MESSAGES", std::nullopt}, lang{"LANG", std::nullopt};
};

TEST_F(BundleLocalizationTest, theLanguageComesFromTheEnvironmentInItsOrder) {
    struct Case {
        std::optional<std::string> language, all, messages, lang;
        const char* expected;
    };
    // LANGUAGE is a list and comes first, then LC_ALL, LC_MESSAGES and LANG. In the second row xx
    // has no folder and de_AT leads to de, so neither en nor LANG is reached. In the third, "C"
    // names no language and is passed over, and the encoding and modifier are dropped from
    // "pt_BR.UTF-8@euro".
    for (const auto& c : std::vector<Case>{
             {std::nullopt, std::nullopt, std::nullopt, std::nullopt, "Hello"},  // the development region
             {"xx:de_AT:en", std::nullopt, std::nullopt, "pt_BR", "Hallo"},      // de_AT falls back to de
             {std::nullopt, "C", "pt_BR.UTF-8@euro", "de_DE", "Olá"},
             {std::nullopt, std::nullopt, "POSIX", "de_DE.UTF-8", "Hallo"},
             {"pt_PT", std::nullopt, std::nullopt, std::nullopt, "Hello"},  // no pt folder: none matches
         }) {
        EnvironmentVariable a("LANGUAGE", c.language), b("LC_ALL", c.all), m("LC_MESSAGES", c.messages),
            l("LANG", c.lang);
        EXPECT_EQ(greeting(), c.expected) << c.language.value_or("-") << " " << c.lang.value_or("-");
    }
    // French is listed although its table cannot be read, because the list comes from the folders.
    EXPECT_EQ(bundle->localizations(), (std::vector<std::string>{"de", "en", "fr", "pt_BR"}));
}

TEST_F(BundleLocalizationTest, aMissingKeyTableOrUnreadableFileGivesTheValueOrTheKey) {
    EnvironmentVariable german("LANGUAGE", "de");
    // The German table lacks this key. The English text is not used in its place: the caller gets
    // the given value, or else the key.
    EXPECT_EQ(bundle->localizedString("OnlyEnglish", std::nullopt, "Localizable"), "OnlyEnglish");
    EXPECT_EQ(bundle->localizedString("OnlyEnglish", "Fallback", "Localizable"), "Fallback");
    EXPECT_EQ(bundle->localizedString("Greeting", std::nullopt, "Other"), "Servus");
    EXPECT_EQ(bundle->localizedString("Greeting", std::nullopt, "Missing"), "Greeting");
    // The path leads to an existing English table, yet the result is the key, so a table name
    // cannot reach into another folder.
    EXPECT_EQ(bundle->localizedString("Greeting", std::nullopt, "../en.lproj/Localizable"), "Greeting");
    EnvironmentVariable french("LANGUAGE", "fr");
    EXPECT_EQ(greeting(), "Greeting");
}

TEST(BundleLocalization, regionAndScriptFoldersAreChosenExactThenByScriptThenByLanguage) {
    Testing::TemporaryDirectory folder;
    for (const char* language : {"en", "pt", "pt-BR", "zh-Hans", "zh_Hant", "sr-Latn", "fr_CA", "fr"}) {
        fs::create_directories(folder.path() / (std::string(language) + ".lproj"));
        // Each table holds its own folder name as the text, so the looked-up string shows which
        // folder was chosen.
        std::ofstream(folder.path() / (std::string(language) + ".lproj/Localizable.strings"))
            << "\"Greeting\" = \"" << language << "\";";
    }
    auto bundle = Bundle::atPath(folder.path());
    EnvironmentVariable all{"LC_ALL", std::nullopt}, messages{"LC_MESSAGES", std::nullopt}, lang{"LANG", std::nullopt};
    struct Case {
        const char* languages;
        const char* expected;
    };
    // A request is tried exactly, then by script, then by language, before the next one in the
    // list. In "de:it:fr_BE:en" the first two have no folder and fr_BE leads to fr, so en is not
    // reached. The result keeps the folder's spelling, not the user's.
    for (const auto& c : std::vector<Case>{
             {"pt_BR", "pt-BR"},         // the exact folder, whichever separator
             {"pt-PT", "pt"},            // no such region: the language
             {"zh_CN", "zh-Hans"},       // the script usual for the region
             {"zh_TW", "zh_Hant"},       //
             {"zh-Hant-HK", "zh_Hant"},  // the script given
             {"zh", "zh-Hans"},          //
             {"sr-Latn-RS", "sr-Latn"},  //
             {"FR-ca", "fr_CA"},         // in any case
             {"de:it:fr_BE:en", "fr"},   // the first of the user's languages that the bundle has
             {"de", "en"},               // none: the development language
         }) {
        EnvironmentVariable language("LANGUAGE", c.languages);
        EXPECT_EQ(bundle->preferredLocalizations(), std::vector<std::string>{c.expected}) << c.languages;
        // The empty table name stands for Localizable, the one table these folders hold.
        EXPECT_EQ(bundle->localizedString("Greeting", std::nullopt, ""), c.expected) << c.languages;
    }
}

TEST_F(BundleLocalizationTest, theTextFormIsReadAndEachTableOnceForItsLanguage) {
    // This folder is added after the bundle was made and is still found, so folders are not fixed
    // at creation.
    write("it.lproj/Localizable.strings", "/* Italian */\n\"Greeting\" = \"Ciao\";\n");
    EnvironmentVariable italian("LANGUAGE", "it");
    EXPECT_EQ(greeting(), "Ciao");
    write("it.lproj/Localizable.strings", "\"Greeting\" = \"Salve\";");
    write("it.lproj/Other.strings", "\"Greeting\" = \"Buongiorno\";");
    // The rewritten file is not read again. Other had not been asked for yet, so its new content
    // is seen, and a new Bundle for the same path reads "Salve".
    EXPECT_EQ(greeting(), "Ciao");
    EXPECT_EQ(bundle->localizedString("Greeting", std::nullopt, "Other"), "Buongiorno");
    EXPECT_EQ(Bundle::atPath(folder.path())->localizedString("Greeting", std::nullopt, "Localizable"), "Salve");
    EnvironmentVariable german("LANGUAGE", "de");
    // The kept table belongs to Italian, so after a change of language the German one is used.
    EXPECT_EQ(greeting(), "Hallo");
}

}  // namespace
