/*
 * Checks how a font theme read from a property list turns style names into scaled fonts,
 * registering font files as they are needed. Most tests write small theme files into a fixture
 * bundle, create a theme from one and ask it for fonts; one test uses the themes that ship with
 * the library. Optional lookups give nothing for an unknown style or a missing font file, whereas
 * the calls that must return a font stop the process with a message. Font registrations and the
 * current text size are shared by the whole process, so tests compare counts before and after, and
 * the fixture resets the text size.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "Platform/CoreText/CTFontManager.hpp"
#include "Platform/Foundation/Coding/PropertyListSerialization.hpp"
#include "Platform/UIKit/Resources/UITraitCollection.hpp"
#include "Platform/UIKit/Text/UIFontMetrics.hpp"
#include "SiltraKit/Sources/Siltra/Bundle+Siltra.hpp"
#include "SiltraKit/Sources/Siltra/SemanticText/ScalableFontTheme.hpp"
#include "SiltraKit/Tests/FixtureBundle.hpp"

namespace {

using CoreText::CTFontRegistry;
using Foundation::Value;
using SiltraKit::ScalableFontTheme;
using SiltraKit::SiltraTextStyle;
using SiltraKitTesting::plist;
using UIKit::UIFont;

// Builds the key and dictionary of one style. The size is passed as a finished XML element, so a
// case can choose a real, an integer or a wrong type; extra is placed last inside the dictionary.
std::string entry(const std::string& style, const std::string& name, const std::string& size,
                  const std::string& extra = "") {
    return "<key>" + style + "</key><dict><key>family</key><string>Tevo Talvo</string><key>name</key><string>" + name +
           "</string><key>size</key>" + size + extra + "</dict>";
}

// Gives each test a bundle with one XML theme and one binary theme, and creates themes from it on
// request.
class ScalableFontThemeTest : public testing::Test {
protected:
    ScalableFontThemeTest() {
        // Each entry serves a case: title has an integer size and an unknown key, the platform's
        // body name has size 15 to tell it from the 16 of body, and gone names a face that has no
        // font file.
        fixture.file("Theme.plist", plist(entry("body", "TevoTalvo-Semibold", "<real>16</real>") +
                                          entry("title", "TevoTalvo-Bold", "<integer>20</integer>",
                                                "<key>weight</key><string>ignored</string>") +
                                          entry("UICTFontTextStyleBody", "TevoTalvo-Semibold", "<real>15</real>") +
                                          entry("gone", "TevoTalvo-Missing", "<real>12</real>")));
        Value::Object binary{
            {"caption1", Value::Object{{"family", "Tevo Talvo"}, {"name", "TevoTalvo-Bold"}, {"size", 12.5}}}};
        auto data = Foundation::PropertyListSerialization::data(Value(binary));
        // The length is passed along because binary data can contain zero bytes, at which a plain
        // C string would end.
        fixture.file("Binary.plist", std::string_view(reinterpret_cast<const char*>(data.bytes()), data.count()));
    }
    // The current traits outlive a test, so a larger text size left behind would scale the fonts
    // of later ones.
    ~ScalableFontThemeTest() override { UIKit::UITraitCollection::setCurrent({}); }

    // Counts the registration attempts for one file name since the process began. The total
    // depends on which tests ran earlier, so callers compare it with a count they took before.
    static std::size_t attempts(const std::string& fileName) {
        std::size_t count = 0;
        for (const auto& attempt : CTFontRegistry::attempts()) count += attempt.file.filename() == fileName;
        return count;
    }
    // Creates a new theme on each call, so two calls give two themes that do not share their
    // memory of registered files.
    std::shared_ptr<ScalableFontTheme> theme(const std::string& file = "Theme") {
        return ScalableFontTheme::create(file, fixture.bundle());
    }

    SiltraKitTesting::FixtureBundle fixture;
};

TEST(SiltraTextStyle, isAnyTextEqualAndHashedByIt) {
    EXPECT_EQ(SiltraTextStyle("").rawValue, "");
    EXPECT_EQ(SiltraTextStyle::caption1(), SiltraTextStyle("caption1"));
    EXPECT_FALSE(SiltraTextStyle::h1() == SiltraTextStyle::h2());
    // Two equal styles must also hash alike, or the set would keep both.
    std::unordered_set<SiltraTextStyle> styles{SiltraTextStyle::body(), SiltraTextStyle("body")};
    EXPECT_EQ(styles.size(), 1u);
    std::vector<std::string> names;
    for (const auto& style :
         {SiltraTextStyle::h1(), SiltraTextStyle::h2(), SiltraTextStyle::h3(), SiltraTextStyle::h4(),
          SiltraTextStyle::title(), SiltraTextStyle::body(), SiltraTextStyle::detail(), SiltraTextStyle::small(),
          SiltraTextStyle::large(), SiltraTextStyle::caption1(), SiltraTextStyle::caption2()})
        names.push_back(style.rawValue);
    // The raw names are the keys looked up in the theme files, so changing one here would cut the
    // style off from its entry.
    EXPECT_EQ(names, (std::vector<std::string>{"h1", "h2", "h3", "h4", "title", "body", "detail", "small", "large",
                                               "caption1", "caption2"}));
}

TEST_F(ScalableFontThemeTest, theLookupIsExactAndTheSizeIsTheTables) {
    auto fonts = theme();
    auto body = fonts->fontForRawTextStyle("body");
    ASSERT_TRUE(body);
    EXPECT_EQ(body->fontName(), "TevoTalvo-Semibold");
    EXPECT_EQ(body->pointSize(), 16);
    // Neither case nor surrounding space is forgiven: the key must match to the letter.
    EXPECT_EQ(fonts->fontForRawTextStyle("Body"), std::nullopt);
    EXPECT_EQ(fonts->fontForRawTextStyle(" body"), std::nullopt);
    EXPECT_EQ(fonts->font(SiltraTextStyle::title()).pointSize(), 20);  // an integer size, an extra key
    EXPECT_EQ(theme("Binary")->font(SiltraTextStyle::caption1()).pointSize(), 12.5);
}

// The first theme makes three lookups through two styles, but both styles name the same face, so
// one attempt is recorded. The second theme does not know of it and tries again; the face is
// registered by then, and the theme still returns a font.
TEST_F(ScalableFontThemeTest, eachThemeRegistersAFileOnceAndARefusalIsIgnored) {
    auto before = attempts("TevoTalvo-Semibold.otf");
    auto first = theme(), second = theme();
    first->fontForRawTextStyle("body");
    first->fontForRawTextStyle("body");
    first->fontForRawTextStyle("UICTFontTextStyleBody");  // the same family and name
    EXPECT_EQ(attempts("TevoTalvo-Semibold.otf"), before + 1);
    EXPECT_TRUE(second->fontForRawTextStyle("body"));
    EXPECT_EQ(attempts("TevoTalvo-Semibold.otf"), before + 2);
}

TEST_F(ScalableFontThemeTest, aFaceWithoutItsFileGivesNoFontAndIsLookedForAgain) {
    auto fonts = theme();
    auto before = CTFontRegistry::attempts().size();
    EXPECT_EQ(fonts->fontForRawTextStyle("gone"), std::nullopt);
    EXPECT_EQ(fonts->fontForRawTextStyle("gone"), std::nullopt);
    EXPECT_EQ(CTFontRegistry::attempts().size(), before);  // no file: nothing to register, nothing recorded
}

TEST_F(ScalableFontThemeTest, aPlatformTextStyleUsesItsRawNameElseThePreferredFont) {
    auto fonts = theme();
    // The platform style is looked up by its own raw name, which gives 15; falling back on the
    // entry body would have given 16. The theme has no entry for caption2, so that one comes from
    // the system.
    EXPECT_EQ(fonts->font(UIFont::TextStyle::body()).pointSize(), 15);
    EXPECT_EQ(fonts->font(UIFont::TextStyle::caption2()), UIFont::preferredFont(UIFont::TextStyle::caption2()));
}

TEST_F(ScalableFontThemeTest, fontsAreScaledToTheTextSizeAtTheTimeTheyAreMade) {
    auto fonts = theme();
    auto before = fonts->font(SiltraTextStyle::body());
    UIKit::UITraitCollection::setCurrent(
        {UIKit::UIUserInterfaceStyle::light, UIKit::UIContentSizeCategory::extraExtraLarge});
    auto after = fonts->font(SiltraTextStyle::body());
    EXPECT_EQ(before.pointSize(), 16);
    // The size in the theme grows by 21/17, from 16 to about 19.76. The font made before the
    // change is read after it and still has 16, so callers must ask again when the text size
    // changes.
    EXPECT_DOUBLE_EQ(after.pointSize(), 16.0 * 21 / 17);
}

TEST(ScalableFontThemeShipped, bothThemesNameEveryStyleAndTheDefaultCarriesTheBodyTextStyle) {
    for (const auto& style :
         {"h1", "h2", "h3", "h4", "title", "body", "detail", "small", "large", "caption1", "caption2"}) {
        EXPECT_TRUE(SiltraKit::themedFontForRawValue(style)) << style;
        EXPECT_EQ(SiltraKit::boldThemedFont(SiltraTextStyle(style)).familyName(), "Tevo Talvo") << style;
    }
    // In the default theme the platform's body style and the library's own body give equal fonts,
    // so either may be used.
    EXPECT_EQ(SiltraKit::themedFont(UIFont::TextStyle::body()), SiltraKit::themedFont(SiltraTextStyle::body()));
    EXPECT_EQ(SiltraKit::themedFont(SiltraTextStyle::body()).fontName(), "TevoTalvo-Semibold");
    EXPECT_EQ(SiltraKit::boldThemedFont(SiltraTextStyle::body()).fontName(), "TevoTalvo-Bold");
    EXPECT_EQ(SiltraKit::themedFontForRawValue("Body"), std::nullopt);
}

TEST_F(ScalableFontThemeTest, aThemeThatIsMissingOrMalformedStopsTheProcessWhenMadeSayingWhereAndWhy) {
    // In this style the child process runs the test again from its start up to the death check, so
    // the theme files written beforehand are written in the child too.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    fixture.file("NoSize.plist", plist("<key>body</key><dict><key>family</key><string>F</string><key>name</key>"
                                       "<string>TevoTalvo-Bold</string></dict>"));
    fixture.file("Array.plist", "<?xml version=\"1.0\"?><plist version=\"1.0\"><array/></plist>");
    fixture.file("Text.plist", "not a property list");
    struct Case {
        // A regular expression searched for in the child's error output, so part of the message is
        // enough and an unescaped dot matches any character.
        const char* file;
        std::string size;  // of the one entry "body", when the case writes its file
        const char* message;
    };
    for (const auto& c : std::vector<Case>{
             {"Missing", "", "The font theme Missing.plist is missing from its bundle /"},
             {"NoSize", "", "NoSize.plist: the entry \"body\" has no \"size\""},
             {"Array", "", "Array.plist: the root is not a dictionary"},
             {"Text", "", "Text.plist: the file is not a property list"},
             {"WrongType", "<string>16</string>", "WrongType.plist: \"size\" of \"body\" is not a number"},
             {"NotANumber", "<real>nan</real>", "\"size\" of \"body\" is not a finite number of at least 0"},
             {"Infinite", "<real>+infinity</real>", "\"size\" of \"body\" is not a finite number of at least 0"},
             {"Negative", "<real>-12</real>", "\"size\" of \"body\" is not a finite number of at least 0"},
             {"NegativeInteger", "<integer>-12</integer>", "\"size\" of \"body\" is not a finite number"},
         }) {
        // An empty size means the case does not use a generated file: its theme was written above
        // or, for Missing, must not exist.
        if (!c.size.empty())
            fixture.file(std::string(c.file) + ".plist", plist(entry("body", "TevoTalvo-Bold", c.size)));
        EXPECT_DEATH(theme(c.file), c.message) << c.file;
    }
    // Zero is the lowest size accepted, so the limit excludes negative numbers but not 0 itself.
    fixture.file("Zero.plist", plist(entry("body", "TevoTalvo-Bold", "<real>0</real>")));
    EXPECT_EQ(theme("Zero")->font(SiltraTextStyle::body()).pointSize(), 0);
}

TEST_F(ScalableFontThemeTest, aStyleThatCannotBeMadeStopsTheProcessTellingAMissingStyleFromAMissingFile) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The theme itself loads, and asking for the font is what ends the process. The style h1 has
    // no entry, while gone has one whose font file is absent, and the two messages must differ.
    // The optional lookup returns nothing for gone instead of stopping.
    EXPECT_DEATH(theme()->font(SiltraTextStyle::h1()), "Theme\\.plist has no text style h1");
    EXPECT_DEATH(theme()->font(SiltraTextStyle("gone")),
                 "cannot make the face TevoTalvo-Missing of the text style gone: its font file "
                 "TevoTalvo-Missing\\.otf is missing from .*SiltraKit\\.resources");
}

}  // namespace
