#include <gtest/gtest.h>

#include <fstream>

#include "Platform/Foundation/Files/Bundle.hpp"
#include "testing/EnvironmentVariable.hpp"
#include "testing/TemporaryDirectory.hpp"

namespace {

namespace fs = std::filesystem;
using Foundation::Bundle;
using Testing::EnvironmentVariable;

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
    EXPECT_EQ(bundle->localizations(), (std::vector<std::string>{"de", "en", "fr", "pt_BR"}));
}

TEST_F(BundleLocalizationTest, aMissingKeyTableOrUnreadableFileGivesTheValueOrTheKey) {
    EnvironmentVariable german("LANGUAGE", "de");
    EXPECT_EQ(bundle->localizedString("OnlyEnglish", std::nullopt, "Localizable"), "OnlyEnglish");
    EXPECT_EQ(bundle->localizedString("OnlyEnglish", "Fallback", "Localizable"), "Fallback");
    EXPECT_EQ(bundle->localizedString("Greeting", std::nullopt, "Other"), "Servus");
    EXPECT_EQ(bundle->localizedString("Greeting", std::nullopt, "Missing"), "Greeting");
    EXPECT_EQ(bundle->localizedString("Greeting", std::nullopt, "../en.lproj/Localizable"), "Greeting");
    EnvironmentVariable french("LANGUAGE", "fr");
    EXPECT_EQ(greeting(), "Greeting");
}

}  // namespace
