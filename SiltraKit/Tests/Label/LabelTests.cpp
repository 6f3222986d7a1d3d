#include <gtest/gtest.h>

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

}  // namespace
