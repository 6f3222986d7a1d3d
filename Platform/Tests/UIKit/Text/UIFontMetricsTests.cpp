#include <gtest/gtest.h>

#include "Platform/UIKit/Resources/UITraitCollection.hpp"
#include "Platform/UIKit/Text/UIFont.hpp"
#include "Platform/UIKit/Text/UIFontMetrics.hpp"

namespace {

using UIKit::UIContentSizeCategory;
using UIKit::UIFont;
using UIKit::UIFontMetrics;
using UIKit::UITraitCollection;

class UIFontMetricsTest : public testing::Test {
protected:
    ~UIFontMetricsTest() override { UITraitCollection::setCurrent({}); }
    void textSize(UIContentSizeCategory category) {
        auto traits = UITraitCollection::current();
        traits.preferredContentSizeCategory = category;
        UITraitCollection::setCurrent(traits);
    }
};

TEST_F(UIFontMetricsTest, scalesOnTheBodyCurveAtTheCurrentTextSize) {
    UIFont font("Face", "Family", 34);
    struct Case {
        UIContentSizeCategory category;
        double size;
    };
    for (auto [category, size] : {Case{UIContentSizeCategory::extraSmall, 28}, Case{UIContentSizeCategory::large, 34},
                                  Case{UIContentSizeCategory::extraExtraExtraLarge, 46},
                                  Case{UIContentSizeCategory::accessibilityExtraExtraExtraLarge, 106}}) {
        textSize(category);
        auto scaled = UIFontMetrics::default_().scaledFont(font);
        EXPECT_DOUBLE_EQ(scaled.pointSize(), size);
        EXPECT_EQ(scaled.fontName(), "Face");
    }
}

TEST_F(UIFontMetricsTest, preferredFontIsTheDefaultSansFaceSizedForTheStyle) {
    auto body = UIFont::preferredFont(UIFont::TextStyle::body());
    EXPECT_FALSE(body.fontName().empty());
    EXPECT_EQ(body.pointSize(), 17);
    EXPECT_EQ(UIFont::preferredFont(UIFont::TextStyle::caption2()).pointSize(), 11);
    textSize(UIContentSizeCategory::extraLarge);
    EXPECT_DOUBLE_EQ(UIFont::preferredFont(UIFont::TextStyle::body()).pointSize(), 19);
    EXPECT_EQ(UIFont::TextStyle::body().rawValue, "UICTFontTextStyleBody");
}

}  // namespace
