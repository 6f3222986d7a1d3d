/*
 * Checks what each form field look paints on a container, a text field and a caption. Looks are
 * applied directly to bare views, without a form field or a window, and the results are read back
 * as colours and as border views found by their tag. Since a look is applied over whatever was
 * there before, the tests start from a foreign border or from another look and check that nothing
 * of it remains.
 */
#include <gtest/gtest.h>

#include "SiltraKit/Sources/Siltra/Extensions/UIViewExtensions.hpp"
#include "SiltraKit/Sources/Siltra/Form/Configuration/FormFieldConfiguration.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"

namespace {

using SiltraKit::FormFieldConfiguration;
using UIKit::UIColor;
using UIKit::UIView;
namespace Background = SiltraKit::SiltraAsset::Color::Background;
namespace Content = SiltraKit::SiltraAsset::Color::Content;

// Looks at direct subviews only and goes by the tag, so it finds a border whoever added it.
std::vector<std::shared_ptr<UIView>> borders(const UIView& container) {
    std::vector<std::shared_ptr<UIView>> found;
    for (const auto& view : container.subviews())
        if (view->tag() == SiltraKit::borderViewTag) found.push_back(view);
    return found;
}

// The thickness a border is held to.
double thickness(const UIView& border) {
    // The first height constraint decides. Without one the result is -1, which matches no expected
    // thickness, so a missing constraint fails the comparison.
    for (const auto& constraint : border.constraints())
        if (constraint->firstAttribute() == UIKit::NSLayoutAttribute::height) return constraint->constant();
    return -1;
}

// A fresh set of views for one look, so that no colour or border carries over from one case to the
// next.
struct Painted {
    std::shared_ptr<UIView> container = UIView::create({0, 0, 300, 48});
    std::shared_ptr<UIKit::UITextField> textField = UIKit::UITextField::create();
    std::shared_ptr<UIKit::UILabel> caption = UIKit::UILabel::create();

    void apply(const FormFieldConfiguration& configuration) {
        configuration.configure(*container, *textField, *caption);
    }
};

TEST(FormFieldConfiguration, presetsPaintTheirTable) {
    // An empty underline means the look must leave no border at all. An empty caption means it
    // must not touch the caption's colour.
    struct Case {
        FormFieldConfiguration configuration;
        const char* name;
        UIColor background;
        std::optional<std::pair<UIColor, double>> underline;
        std::optional<UIColor> caption;
    };
    // The thicknesses 0.5 and 1 are exact in binary, so plain equality is enough for them below.
    const std::vector<Case> cases{
        {FormFieldConfiguration::standard(), "standard", Background::tertiary().color(),
         std::pair{Content::tertiary().color(), 0.5}, std::nullopt},
        {FormFieldConfiguration::focused(), "focused", Background::highlight().color(),
         std::pair{Content::highlight().color(), 1.0}, std::nullopt},
        {FormFieldConfiguration::simpleUnfocused(), "simpleUnfocused", UIColor::clear(),
         std::pair{Content::tertiary().color(), 0.5}, Content::tertiary().color()},
        {FormFieldConfiguration::simpleFocused(), "simpleFocused", UIColor::clear(),
         std::pair{Content::highlight().color(), 1.0}, Content::tertiary().color()},
        {FormFieldConfiguration::simpleError(), "simpleError", UIColor::clear(),
         std::pair{Content::important().color(), 1.0}, Content::tertiary().color()},
        {FormFieldConfiguration::createPasswordFocused(), "createPasswordFocused", Background::highlight().color(),
         std::nullopt, std::nullopt},
        {FormFieldConfiguration::createPasswordUnFocused(), "createPasswordUnFocused", Background::tertiary().color(),
         std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        Painted views;
        // White marks the caption as untouched: looks without a caption colour must leave it
        // white, and the others must replace it.
        views.caption->setTextColor(UIColor::white());
        // A border of another component goes too.
        SiltraKit::addBorder(*views.container, UIKit::UIRectEdge::top, UIColor::black(), 3);
        // The black 3-point border at the top must be gone afterwards, which leaves one border for
        // a look with an underline and none for the two password looks.
        views.apply(c.configuration);
        EXPECT_EQ(c.configuration.name, c.name);
        EXPECT_EQ(views.container->backgroundColor(), c.background) << c.name;
        auto found = borders(*views.container);
        // Stops the test when the count is wrong, because the lines below read the first element.
        ASSERT_EQ(found.size(), c.underline ? 1u : 0u) << c.name;
        if (c.underline) {
            EXPECT_EQ(found[0]->backgroundColor(), c.underline->first) << c.name;
            EXPECT_EQ(thickness(*found[0]), c.underline->second) << c.name;
        }
        EXPECT_EQ(views.textField->textColor(), Content::primary().color()) << c.name;
        EXPECT_EQ(views.caption->textColor(), c.caption.value_or(UIColor::white())) << c.name;
    }
}

TEST(FormFieldConfiguration, focusedThenStandardLeavesOneThinTertiaryLine) {
    Painted views;
    views.apply(FormFieldConfiguration::focused());
    // The second look has to take away the 1-point line of the first before adding its own.
    // Otherwise two borders would be found, or one that is still 1 point thick.
    views.apply(FormFieldConfiguration::standard());
    auto found = borders(*views.container);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(thickness(*found[0]), 0.5);
    EXPECT_EQ(found[0]->backgroundColor(), Content::tertiary().color());
}

}  // namespace
