#include <gtest/gtest.h>

#include "Platform/CoreText/CTFontManager.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraFont.hpp"
#include "SiltraKit/Tests/FixtureBundle.hpp"

namespace {

using CoreText::CTFontRegistry;
using SiltraKit::SiltraFont;

// Starts from a process without registered fonts and leaves both faces registered, as the other tests
// of the process expect the library's faces to be there.
class SiltraFontTest : public testing::Test {
protected:
    SiltraFontTest() { CTFontRegistry::resetForTesting(); }
    ~SiltraFontTest() override {
        CTFontRegistry::resetForTesting();
        SiltraFont::registerAllCustomFonts();
    }
    static std::vector<std::string> attemptedFiles() {
        std::vector<std::string> files;
        for (const auto& attempt : CTFontRegistry::attempts()) files.push_back(attempt.file.filename().string());
        return files;
    }
};

TEST_F(SiltraFontTest, theFacesOfTheFamilyBoldFirst) {
    const auto& bold = SiltraFont::TevoTalvo::bold();
    EXPECT_EQ(bold.name, "TevoTalvo-Bold");
    EXPECT_EQ(bold.family, "Tevo Talvo");
    EXPECT_EQ(bold.path, "TevoTalvo-Bold.otf");
    EXPECT_EQ(SiltraFont::TevoTalvo::semibold().path, "TevoTalvo-Semibold.otf");
    ASSERT_EQ(SiltraFont::allCustomFonts().size(), 2u);
    EXPECT_EQ(SiltraFont::allCustomFonts()[0].name, "TevoTalvo-Bold");
    EXPECT_EQ(SiltraFont::allCustomFonts()[1].name, "TevoTalvo-Semibold");
}

TEST_F(SiltraFontTest, registeringTwiceIsRefusedQuietly) {
    SiltraFont::registerAllCustomFonts();
    SiltraFont::registerAllCustomFonts();
    EXPECT_EQ(attemptedFiles(), (std::vector<std::string>{"TevoTalvo-Bold.otf", "TevoTalvo-Semibold.otf",
                                                          "TevoTalvo-Bold.otf", "TevoTalvo-Semibold.otf"}));
    EXPECT_EQ(CTFontRegistry::attempts()[2].registered, false);
    EXPECT_EQ(CTFontRegistry::faces().size(), 2u);
}

TEST_F(SiltraFontTest, makingAFaceRegistersItOnlyWhileTheFamilyLacksIt) {
    auto font = SiltraKit::fontFromConvertible(SiltraFont::TevoTalvo::bold(), 17);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->fontName(), "TevoTalvo-Bold");
    EXPECT_EQ(font->familyName(), "Tevo Talvo");
    EXPECT_EQ(font->pointSize(), 17);
    EXPECT_EQ(SiltraFont::TevoTalvo::bold().font(0).pointSize(), 0);  // passed on unchanged
    EXPECT_EQ(attemptedFiles(), std::vector<std::string>{"TevoTalvo-Bold.otf"});
}

// The shipped files themselves, read with FreeType.
TEST_F(SiltraFontTest, theShippedFilesCarryTheirPostScriptNamesFamilyAndWeight) {
    SiltraFont::registerAllCustomFonts();
    for (const auto& [font, weight] :
         {std::pair{SiltraFont::TevoTalvo::bold(), 700}, std::pair{SiltraFont::TevoTalvo::semibold(), 600}}) {
        auto face = CTFontRegistry::face(font.name);
        ASSERT_TRUE(face) << font.name;
        EXPECT_EQ(face->familyName, font.family);
        EXPECT_EQ(face->file.filename(), font.path);
        EXPECT_EQ(face->file.stem(), font.name);
        EXPECT_EQ(face->weightClass, weight);
    }
    EXPECT_EQ(UIKit::UIFont::fontNames("Tevo Talvo"),
              (std::vector<std::string>{"TevoTalvo-Bold", "TevoTalvo-Semibold"}));
}

TEST_F(SiltraFontTest, aFaceWhoseFileIsMissingIsNotMade) {
    SiltraKitTesting::FixtureBundle empty;
    empty.file("Info.plist", SiltraKitTesting::plist(""));
    EXPECT_EQ(SiltraKit::fontFromConvertible(SiltraFont::TevoTalvo::bold(), 17, *empty.bundle()), std::nullopt);
    EXPECT_TRUE(CTFontRegistry::attempts().empty());
}

using SiltraFontDeathTest = SiltraFontTest;

TEST_F(SiltraFontDeathTest, aFaceThatCannotBeMadeStopsTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    SiltraKitTesting::FixtureBundle empty;
    empty.file("Info.plist", SiltraKitTesting::plist(""));
    EXPECT_DEATH(SiltraFont::TevoTalvo::bold().font(17, *empty.bundle()),
                 "Unable to initialize font 'TevoTalvo-Bold' \\(Tevo Talvo\\)\n");
}

}  // namespace
