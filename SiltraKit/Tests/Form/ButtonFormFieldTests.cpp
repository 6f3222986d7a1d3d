#include <gtest/gtest.h>

#include "Platform/UIKit/Gestures/UserActions.hpp"
#include "SiltraKit/Sources/Siltra/Form/ButtonFormField.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "testing/RecordingTextFieldDelegate.hpp"
#include "testing/ScreenWindow.hpp"

namespace {

using SiltraKit::ButtonFormField;
using SiltraKit::ButtonFormFieldConfiguration;
using Axis = UIKit::NSLayoutConstraint::Axis;
using UIKit::UIStackView;
namespace Content = SiltraKit::SiltraAsset::Color::Content;

struct TapDelegate : SiltraKit::ButtonFormFieldDelegate {
    void buttonFormFieldDidTapButton(SiltraKit::RoundedButton& button) override { taps.push_back(&button); }
    std::vector<SiltraKit::RoundedButton*> taps;
};

TEST(ButtonFormField, startsHorizontalAndTheFlagsSelectPresets) {
    auto field = ButtonFormField::create();
    EXPECT_TRUE(field->isHorizontal());
    EXPECT_FALSE(field->isVertical());
    EXPECT_EQ(field->stack()->axis(), Axis::horizontal);
    EXPECT_EQ(field->stack()->alignment(), UIStackView::Alignment::center);
    EXPECT_EQ(field->button()->siltraConfiguration().name, "highlight");
    EXPECT_EQ(field->button()->backgroundColor(), UIKit::UIColor::clear());
    EXPECT_EQ(field->label()->fontStyle(), "body");
    EXPECT_EQ(field->border()->backgroundColor(), Content::tertiary().color());
    field->setVertical(true);
    EXPECT_TRUE(field->isVertical());
    EXPECT_FALSE(field->isHorizontal());
    EXPECT_EQ(field->stack()->distribution(), UIStackView::Distribution::fillEqually);
    EXPECT_EQ(field->button()->siltraConfiguration().name, "secondary");
    EXPECT_EQ(field->label()->textColor(), Content::tertiary().color());
    field->setVertical(false);
    EXPECT_TRUE(field->isVertical());
    // Horizontal does not undo the caption's hugging that vertical set.
    field->setLabelText("x");
    field->label()->setContentHuggingPriority(251, Axis::vertical);
    field->setVertical(true);
    field->setHorizontal(true);
    EXPECT_EQ(field->label()->contentHuggingPriority(Axis::vertical), UIKit::UILayoutPriority(750));
    field->setConfiguration({"horizontal", [](auto&, auto&, auto&) {}});
    EXPECT_TRUE(field->isHorizontal());
}

TEST(ButtonFormField, oneTapOneReportWithTheButtonHoweverOftenTheLookIsApplied) {
    auto window = Testing::shownWindow();
    auto field = ButtonFormField::create({0, 0, 300, 60});
    window->addSubview(field);
    auto delegate = std::make_shared<TapDelegate>();
    field->setDelegate(delegate);
    field->setConfiguration(ButtonFormFieldConfiguration::horizontal());
    field->setConfiguration(field->configuration());
    field->prepareForInterfaceBuilder();
    EXPECT_EQ(field->button()->actions(field, UIKit::UIControl::Event::touchUpInside),
              std::vector<std::string>{"buttonTapped"});
    ASSERT_TRUE(UIKit::UserActions::tap(field->button()));
    EXPECT_EQ(delegate->taps, std::vector<SiltraKit::RoundedButton*>{field->button().get()});
    delegate.reset();
    EXPECT_TRUE(UIKit::UserActions::tap(field->button()));
}

TEST(ButtonFormField, buttonTextIsTheNormalStatesTitle) {
    auto field = ButtonFormField::create();
    field->setButtonText("Change");
    field->button()->setTitle("Busy", UIKit::UIControl::State::disabled);
    EXPECT_EQ(field->buttonText(), "Change");
    EXPECT_EQ(field->button()->title(UIKit::UIControl::State::normal), "Change");
    field->setLabelText(std::nullopt);
    EXPECT_EQ(field->labelText(), std::nullopt);
    std::size_t heights = 0;
    for (const auto& constraint : field->button()->constraints())
        if (constraint->firstAttribute() == UIKit::NSLayoutAttribute::height && constraint->constant() == 30) ++heights;
    EXPECT_EQ(heights, 1u);
    EXPECT_EQ(field->button()->contentHuggingPriority(Axis::horizontal), UIKit::UILayoutPriority(1000));
}

}  // namespace
