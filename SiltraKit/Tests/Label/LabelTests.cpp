#include <gtest/gtest.h>

#include <algorithm>

#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "SiltraKit/Sources/Siltra/Label/Label.hpp"
#include "SiltraKit/Sources/Siltra/SemanticText/ScalableFontTheme.hpp"

namespace {

using SiltraKit::Label;
using SiltraKit::SiltraTextStyle;
using SiltraKit::themedFont;

TEST(Label, startsWithTheBodyStyleOnAsManyLinesAsNeeded) {
    auto label = Label::create();
    EXPECT_EQ(label->fontStyle(), "body");
    EXPECT_EQ(label->numberOfLines(), 0);
    EXPECT_EQ(label->font(), themedFont(SiltraTextStyle::body()));
}

TEST(Label, theStyleIsMatchedWithoutCaseAndUnknownNamesGiveBody) {
    struct Case {
        const char* style;
        SiltraTextStyle font;
    };
    auto label = Label::create();
    for (const auto& c : {Case{"title", SiltraTextStyle::title()}, Case{"Title", SiltraTextStyle::title()},
                          Case{"CAPTION1", SiltraTextStyle::caption1()}, Case{"", SiltraTextStyle::body()},
                          Case{"nonsense", SiltraTextStyle::body()}}) {
        label->setFontStyle(c.style);
        EXPECT_EQ(label->fontStyle(), c.style);
        EXPECT_EQ(label->font(), themedFont(c.font)) << c.style;
    }
}

TEST(Label, assigningTheSameStyleAppliesTheLookAgain) {
    auto label = Label::create();
    label->setFontStyle("h4");
    label->setFont(UIKit::UIFont::systemFont(40));
    label->setNumberOfLines(2);
    label->setTextAlignment(UIKit::NSTextAlignment::center);
    label->setFontStyle("h4");
    EXPECT_EQ(label->font(), themedFont(SiltraTextStyle::h4()));
    EXPECT_EQ(label->numberOfLines(), 0);
    EXPECT_EQ(label->textAlignment(), UIKit::NSTextAlignment::center);  // left alone
    label->setFont(UIKit::UIFont::systemFont(40));
    label->prepareForInterfaceBuilder();
    EXPECT_EQ(label->font(), themedFont(SiltraTextStyle::h4()));
}

TEST(Label, decodedWithItsStyleAsARuntimeAttribute) {
    Foundation::NSCoder coder;
    coder.encode(std::string("Hello"), "text");
    coder.addRuntimeAttribute("fontStyle", std::string("Detail"));
    auto label = Label::create(coder);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "Hello");
    EXPECT_EQ(label->fontStyle(), "Detail");
    EXPECT_EQ(label->font(), themedFont(SiltraTextStyle::detail()));

    coder.setFailsDecoding(true);
    EXPECT_EQ(Label::create(coder), nullptr);
}

// The library's typeface covers Latin only; other scripts take a system face that has them.
TEST(Label, drawsCharactersItsTypefaceLacksInAFallbackFace) {
    auto label = Label::create();
    auto own = label->font().textFont();
    ASSERT_FALSE(own.hasGlyph(U'Ж'));
    label->setText("Жук ok");
    auto runs = label->textLayout().lines.at(0).runs;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_NE(runs[0].font.file, own.file);
    EXPECT_EQ(runs[0].font.pointSize, own.pointSize);
    EXPECT_TRUE(runs[0].font.hasGlyph(U'Ж'));
    EXPECT_EQ(std::count(runs[0].glyphs.begin(), runs[0].glyphs.end(), 0u), 0);
    EXPECT_EQ(runs[1].font, own);
    EXPECT_EQ(runs[1].location, 3u);
}

TEST(Label, drawsIdeographsInAFallbackFaceWhereTheMachineHasOne) {
    auto label = Label::create();
    if (!label->font().textFont().fallback(U'漢')) GTEST_SKIP() << "no face on this machine has ideographs";
    label->setText("漢字");
    auto runs = label->textLayout().lines.at(0).runs;
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_NE(runs[0].font, label->font().textFont());
    EXPECT_GT(label->intrinsicContentSize().width, 0);
}

}  // namespace
