/*
 * Tests registering a font file for the process and finding its faces again through CTFontRegistry
 * and UIFont. The registry is state shared by the whole process, so the fixture empties it before
 * and after each of its tests and gives each one a private copy of a font. The last test leaves
 * registration aside and looks up installed fonts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "Platform/CoreText/CTFontManager.hpp"
#include "Platform/UIKit/Text/UIFont.hpp"
#include "testing/SystemFonts.hpp"
#include "testing/TemporaryDirectory.hpp"

namespace {

namespace fs = std::filesystem;
using CoreText::CTFontManagerRegisterFontsForURL;
using CoreText::CTFontManagerScope;
using CoreText::CTFontRegistry;

const fs::path dejaVuBold = Testing::dejaVuSansBold;

class CTFontManagerTest : public testing::Test {
protected:
    CTFontManagerTest() {
        CTFontRegistry::resetForTesting();
        fs::copy_file(dejaVuBold, folder.path() / "Face.ttf");
    }
    // The body runs before the member folder is destroyed, so the registry has let go of its faces
    // by the time their file disappears.
    ~CTFontManagerTest() override { CTFontRegistry::resetForTesting(); }

    Testing::TemporaryDirectory folder;
};

TEST_F(CTFontManagerTest, registersTheFacesOfAFileUnderTheNamesFreeTypeReads) {
    EXPECT_TRUE(CTFontManagerRegisterFontsForURL(folder.path() / "Face.ttf", CTFontManagerScope::process));
    auto face = CTFontRegistry::face("DejaVuSans-Bold");
    // Stops the test here on a failed lookup, because the lines below dereference the result.
    ASSERT_TRUE(face);
    EXPECT_EQ(face->familyName, "DejaVu Sans");
    EXPECT_EQ(face->weightClass, 700);
    EXPECT_EQ(face->file, fs::canonical(folder.path() / "Face.ttf"));

    auto font = UIKit::UIFont::named("DejaVuSans-Bold", 13);
    ASSERT_TRUE(font);
    // The same face is installed on the system as well, so its name proves nothing; the path shows
    // which of the two was chosen.
    EXPECT_EQ(font->file(), face->file);  // the registered face comes before the system's
    EXPECT_EQ(font->pointSize(), 13);
}

TEST_F(CTFontManagerTest, refusesARepeatAnUnreadableFileAndOtherScopes) {
    auto file = folder.path() / "Face.ttf";
    std::ofstream(folder.path() / "junk.otf") << "not a font";
    EXPECT_TRUE(CTFontManagerRegisterFontsForURL(file, CTFontManagerScope::process));
    // The extra "." spells the same file differently. The repeat is still refused, as files are
    // told apart by their resolved path.
    EXPECT_FALSE(CTFontManagerRegisterFontsForURL(folder.path() / "." / "Face.ttf", CTFontManagerScope::process));
    EXPECT_FALSE(CTFontManagerRegisterFontsForURL(folder.path() / "junk.otf", CTFontManagerScope::process));
    EXPECT_FALSE(CTFontManagerRegisterFontsForURL(folder.path() / "missing.otf", CTFontManagerScope::process));
    EXPECT_FALSE(CTFontManagerRegisterFontsForURL(dejaVuBold, CTFontManagerScope::persistent));

    std::vector<bool> outcomes;
    for (const auto& attempt : CTFontRegistry::attempts()) outcomes.push_back(attempt.registered);
    // Refused attempts are logged too, in call order: one success and four refusals, while only
    // the first call added a face.
    EXPECT_EQ(outcomes, (std::vector{true, false, false, false, false}));
    EXPECT_EQ(CTFontRegistry::faces().size(), 1u);
}

TEST(UIFont, systemFacesComeFromFontconfig) {
    auto font = UIKit::UIFont::named("DejaVuSans", 12);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->familyName(), "DejaVu Sans");
    EXPECT_EQ(font->textFont(), (CoreText::TextFont{Testing::dejaVuSans, 0, 12}));
    // This font is built from names alone, without a file; textFont() must look the file up and
    // arrive at the same result as named().
    EXPECT_EQ(UIKit::UIFont("DejaVuSans", "DejaVu Sans", 12).textFont(), font->textFont());  // found by its name
    EXPECT_EQ(UIKit::UIFont::named("NoSuchFace-Regular", 12), std::nullopt);

    auto names = UIKit::UIFont::fontNames("DejaVu Sans");
    EXPECT_NE(std::ranges::find(names, "DejaVuSans-Bold"), names.end());
    EXPECT_TRUE(UIKit::UIFont::fontNames("No Such Family").empty());
}

}  // namespace
