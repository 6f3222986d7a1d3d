/*
 * Checks a form row that pairs a caption with a button, in its horizontal and vertical looks. The
 * plain tests build a field, switch its look or text and read the result from its stack, label,
 * button and border; the tap test needs the field in a shown window and a delegate that records
 * what it is told. The geometry tests lay the same field out as a row of a phone screen and
 * compare frames in points. Their captions are chosen to fit beside the button, to wrap, or to be
 * absent.
 */
#include <gtest/gtest.h>

#include "Platform/UIKit/Gestures/UserActions.hpp"
#include "SiltraKit/Sources/Siltra/Form/ButtonFormField.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "testing/PhoneScreenTest.hpp"
#include "testing/RecordingTextFieldDelegate.hpp"
#include "testing/ScreenWindow.hpp"

namespace {

using SiltraKit::ButtonFormField;
using SiltraKit::ButtonFormFieldConfiguration;
using Axis = UIKit::NSLayoutConstraint::Axis;
using UIKit::UIStackView;
namespace Content = SiltraKit::SiltraAsset::Color::Content;

// Keeps the address of the button passed with each report, in order. The addresses are only
// compared, so the recorder doesn't keep a button alive.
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
    // Turning one flag on selects that preset, and the other flag then reads false without being
    // written.
    field->setVertical(true);
    EXPECT_TRUE(field->isVertical());
    EXPECT_FALSE(field->isHorizontal());
    EXPECT_EQ(field->stack()->distribution(), UIStackView::Distribution::fillEqually);
    EXPECT_EQ(field->button()->siltraConfiguration().name, "secondary");
    EXPECT_EQ(field->label()->textColor(), Content::tertiary().color());
    // Writing false selects nothing: the field stays vertical. To leave a look, the other flag has
    // to be set to true.
    field->setVertical(false);
    EXPECT_TRUE(field->isVertical());
    // Horizontal does not undo the caption's hugging that vertical set.
    field->setLabelText("x");
    // Puts the hugging at 251 by hand so that the 750 read below must come from the vertical
    // preset being applied again, although the field was already vertical. The switch to
    // horizontal then leaves the 750 in place.
    field->label()->setContentHuggingPriority(251, Axis::vertical);
    field->setVertical(true);
    field->setHorizontal(true);
    EXPECT_EQ(field->label()->contentHuggingPriority(Axis::vertical), UIKit::UILayoutPriority(750));
    // This configuration paints nothing and shares only its name with the horizontal preset, and
    // the field still counts as horizontal.
    field->setConfiguration({"horizontal", [](auto&, auto&, auto&) {}});
    EXPECT_TRUE(field->isHorizontal());
}

TEST(ButtonFormField, oneTapOneReportWithTheButtonHoweverOftenTheLookIsApplied) {
    auto window = Testing::shownWindow();
    auto field = ButtonFormField::create({0, 0, 300, 60});
    window->addSubview(field);
    auto delegate = std::make_shared<TapDelegate>();
    field->setDelegate(delegate);
    field->button()->setTitle("Change",
                              UIKit::UIControl::State::normal);  // a button with nothing in it has no size to tap
    // Applies the look three more times by different routes. The button must still hold a single
    // action for the field, or one tap would be reported more than once.
    field->setConfiguration(ButtonFormFieldConfiguration::horizontal());
    field->setConfiguration(field->configuration());
    field->prepareForInterfaceBuilder();
    EXPECT_EQ(field->button()->actions(field, UIKit::UIControl::Event::touchUpInside),
              std::vector<std::string>{"buttonTapped"});
    ASSERT_TRUE(UIKit::UserActions::tap(field->button()));
    // One entry that is the field's own button proves both the number of reports and the argument
    // passed.
    EXPECT_EQ(delegate->taps, std::vector<SiltraKit::RoundedButton*>{field->button().get()});
    // The test gives up its delegate here, and a tap must still go through with the field in
    // place.
    delegate.reset();
    EXPECT_TRUE(UIKit::UserActions::tap(field->button()));
}

TEST(ButtonFormField, buttonTextIsTheNormalStatesTitle) {
    auto field = ButtonFormField::create();
    field->setButtonText("Change");
    // A title for another state must not leak into the button text, which stays "Change" while the
    // disabled title is "Busy".
    field->button()->setTitle("Busy", UIKit::UIControl::State::disabled);
    EXPECT_EQ(field->buttonText(), "Change");
    EXPECT_EQ(field->button()->title(UIKit::UIControl::State::normal), "Change");
    field->setLabelText(std::nullopt);
    EXPECT_EQ(field->labelText(), std::nullopt);
    // The height constraints of 30 are counted instead of looked up, because a duplicate would
    // leave the layout unchanged and go unnoticed.
    std::size_t heights = 0;
    for (const auto& constraint : field->button()->constraints())
        if (constraint->firstAttribute() == UIKit::NSLayoutAttribute::height && constraint->constant() == 30) ++heights;
    EXPECT_EQ(heights, 1u);
    EXPECT_EQ(field->button()->contentHuggingPriority(Axis::horizontal), UIKit::UILayoutPriority(1000));
}

// Captions that fit on one line of either phone screen beside the button, and one that does not.
constexpr const char* shortCaption = "Alerts";
constexpr const char* longCaption =
    "Send me a message whenever someone signs in to my account from a device I have not used before";

// Each test of this fixture is parameterised by a phone screen, so expected frames are written in
// terms of the screen's width and not as fixed numbers.
class ButtonFormFieldGeometry : public Testing::PhoneScreenTest {
protected:
    // The stack across the top, on a 0.5-point line across the width, 14 points above the bottom.
    void expectOverTheLine(const Testing::ScreenLayout& layout, const ButtonFormField& field) {
        // The row is the stack, then the 0.5-point line, then 14 points of space. A stack 60
        // points high puts the line at y 60 and makes the row 74.5 high.
        auto stack = layout.frameOf(field.stack());
        EXPECT_EQ(stack.origin, (UIKit::CGPoint{0, 0}));
        EXPECT_EQ(stack.width(), width());
        EXPECT_EQ(layout.frameOf(field.border()), UIKit::CGRect(0, stack.maxY(), width(), 0.5));
        EXPECT_EQ(layout.rowFrame().height(), stack.height() + 14.5);
    }
};

TEST_P(ButtonFormFieldGeometry, horizontallyTheCaptionTakesWhatTheButtonLeavesCentredAgainstIt) {
    // The null needs its cast because the elements of a braced list must share one type for the
    // loop to deduce it.
    for (const auto* caption : {shortCaption, longCaption, static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(caption ? caption : "no caption");  // an emptied caption keeps the row's layout
        auto field = ButtonFormField::create();
        // A null pointer can't be made into a std::string, so it is turned into an empty optional
        // first.
        field->setLabelText(caption ? std::optional<std::string>(caption) : std::nullopt);
        field->setButtonText("Change");
        Testing::ScreenLayout layout(field, screen());
        auto button = layout.frameOf(field->button());
        auto natural = field->button()->intrinsicContentSize().width;
        EXPECT_EQ(button.size, (UIKit::CGSize{natural, 30}));
        EXPECT_EQ(button.maxX(), width());
        auto label = layout.frameOf(field->label());
        EXPECT_EQ(label.minX(), 0);
        // The caption fills the width up to the button with no gap. These positions come out of
        // sums and halves, so they are compared with a few units of rounding allowed.
        EXPECT_DOUBLE_EQ(label.maxX(), button.minX());
        EXPECT_DOUBLE_EQ(label.midY(), button.midY());
        auto lineHeight = field->label()->font().lineHeight();
        // Compares pointers, not text, which works because the loop copies the very pointer the
        // constant holds.
        if (caption == longCaption) {
            EXPECT_GE(label.height(), 2 * lineHeight);
        }
        // The taller of the two sets the height: 30 from the button for a caption of one short
        // line or none, the caption's own height once it wraps beyond that.
        EXPECT_EQ(layout.frameOf(field->stack()).height(), std::max<UIKit::CGFloat>(label.height(), 30));
        expectOverTheLine(layout, *field);
    }
}

TEST_P(ButtonFormFieldGeometry, verticallyTheCaptionIsAsHighAsTheButtonAboveIt) {
    auto field = ButtonFormField::create();
    field->setVertical(true);
    field->setLabelText(shortCaption);
    field->setButtonText("Change");
    Testing::ScreenLayout layout(field, screen());
    auto label = layout.frameOf(field->label());
    auto button = layout.frameOf(field->button());
    EXPECT_EQ(label.origin, (UIKit::CGPoint{0, 0}));
    // Measured against a bound of 10000 points, the caption can't wrap, so this is its natural
    // width on one line.
    EXPECT_NEAR(label.width(), field->label()->sizeThatFits({10000, 10000}).width, 1e-9);
    // The equal distribution gives the caption the button's 30 points. The caption lies at y 0,
    // the button at y 30, and the stack comes to 60.
    EXPECT_EQ(label.height(), 30);
    EXPECT_EQ(button, UIKit::CGRect(0, 30, field->button()->intrinsicContentSize().width, 30));
    EXPECT_EQ(layout.frameOf(field->stack()).height(), 60);
    expectOverTheLine(layout, *field);
}

INSTANTIATE_PHONE_SCREENS(ButtonFormFieldGeometry);

}  // namespace
