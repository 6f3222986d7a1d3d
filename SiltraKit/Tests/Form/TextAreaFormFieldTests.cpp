/*
 * Checks a form row that hosts a growing text area above a thin line. The first test sets text,
 * placeholder and font through the field, reads them back from the area, and types to see that the
 * area's delegate is told. The geometry tests lay the row out on each phone screen and check that
 * it grows with its text, whether typed or set in code, and that a long placeholder wraps. Tests
 * that take focus give it up again themselves, as there is no shared teardown.
 */
#include <gtest/gtest.h>

#include "Platform/UIKit/Text/TextInputActions.hpp"
#include "SiltraKit/Sources/Siltra/Extensions/UIViewExtensions.hpp"
#include "SiltraKit/Sources/Siltra/Form/TextAreaFormField.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "SiltraKit/Sources/Siltra/SemanticText/ScalableFontTheme.hpp"
#include "testing/PhoneScreenTest.hpp"
#include "testing/RecordingTextFieldDelegate.hpp"
#include "testing/ScreenWindow.hpp"
#include "testing/SystemFonts.hpp"

namespace {

using SiltraKit::SiltraTextStyle;
using SiltraKit::TextAreaFormField;
using SiltraKit::themedFont;
namespace UserActions = UIKit::UserActions;

struct TextViewDelegate : UIKit::UITextViewDelegate {
    void textViewDidChange(UIKit::UITextView&) override { ++changes; }
    int changes = 0;
};

TEST(TextAreaFormField, hostsAnAreaOverAThinLineAndPassesItsPropertiesThrough) {
    auto window = Testing::shownWindow();
    auto field = TextAreaFormField::create({0, 0, 300, 80});
    window->addSubview(field);
    EXPECT_EQ(field->textAreaText(), "");
    EXPECT_EQ(field->fontStyle(), "body");
    EXPECT_EQ(field->backgroundColor(), UIKit::UIColor::clear());
    std::size_t lines = 0;
    // The line has no accessor used here, so it is found among the subviews by its tag; counting
    // the matches also catches a second line.
    for (const auto& view : field->subviews())
        if (view->tag() == SiltraKit::borderViewTag) {
            ++lines;
            EXPECT_EQ(view->backgroundColor(), SiltraKit::SiltraAsset::Color::Content::tertiary().color());
        }
    EXPECT_EQ(lines, 1u);
    // Stays false if the area has no bottom constraint. The constant is negative because y grows
    // downwards: the area ends 18 above the field's bottom.
    bool bottomHeld = false;
    for (const auto& constraint : field->constraints())
        if (constraint->firstItem() == field->textArea() &&
            constraint->firstAttribute() == UIKit::NSLayoutAttribute::bottom)
            bottomHeld = constraint->constant() == -18;
    EXPECT_TRUE(bottomHeld);

    field->setPlaceholderText("Notes");
    field->setTextAreaText("written");
    field->setFontStyle("detail");
    EXPECT_EQ(field->textArea()->placeholderText(), "Notes");
    // A placeholder is set, but the text set after it keeps it hidden.
    EXPECT_TRUE(field->textArea()->placeholderLabel()->isHidden());
    EXPECT_EQ(field->textArea()->font(), themedFont(SiltraTextStyle::detail()));

    auto delegate = std::make_shared<TextViewDelegate>();
    // Set after the text, so the count covers just the typing: one character gives one change,
    // added at the end of "written".
    field->setTextAreaDelegate(delegate);
    ASSERT_TRUE(UserActions::focus(field->textArea()));
    UserActions::type(field->textArea(), "!");
    EXPECT_EQ(delegate->changes, 1);
    EXPECT_EQ(field->textAreaText(), "written!");
    field->textArea()->resignFirstResponder();
}

class TextAreaFormFieldGeometry : public Testing::PhoneScreenTest {
protected:
    // The text flush with the top and sides, the row's bottom 18 below its last line, the line along it.
    void expectFlushOverTheLine(const Testing::ScreenLayout& layout, const TextAreaFormField& field) {
        // The height is taken from the area itself, so this checks position and width alone; the
        // callers check the height.
        auto area = layout.frameOf(field.textArea());
        EXPECT_EQ(area, UIKit::CGRect(0, 0, width(), area.height()));
        EXPECT_EQ(layout.rowFrame().height(), area.maxY() + 18);
        std::vector<UIKit::CGRect> lines;
        for (const auto& view : field.subviews())
            if (view->tag() == SiltraKit::borderViewTag) lines.push_back(view->frame());
        // Comparing whole lists also fails when there is no line or more than one.
        EXPECT_EQ(lines, std::vector{UIKit::CGRect(0, layout.rowFrame().height() - 0.5, width(), 0.5)});
    }
};

TEST_P(TextAreaFormFieldGeometry, growsByTwoLineHeightsFromOneLineToThree) {
    for (bool typed : {false, true}) {
        // Names the way the text was entered in a failure message, since both passes run the same
        // checks.
        SCOPED_TRACE(typed ? "typed" : "set in code");
        auto field = TextAreaFormField::create();
        field->setTextAreaText("one");
        Testing::ScreenLayout layout(field, screen());
        auto lineHeight = field->textArea()->font()->lineHeight();
        // One line takes the font's line height rounded up to a whole pixel.
        EXPECT_DOUBLE_EQ(layout.frameOf(field->textArea()).height(), Testing::pixelCeil(lineHeight));
        expectFlushOverTheLine(layout, *field);
        auto oneLine = layout.rowFrame().height();
        if (typed) {
            ASSERT_TRUE(UserActions::focus(field->textArea()));
            UserActions::type(field->textArea(), "\ntwo\nthree");
            field->textArea()->resignFirstResponder();
        } else {
            field->setTextAreaText("one\ntwo\nthree");
        }
        // The new text changes the frames only once the layout has run again.
        layout.layOut();
        // Rounding to pixels can shift the growth by a fraction of a pixel. With three pixels to a
        // point and a line height of 20.2, one line takes 20.333 and three take 60.667, a growth
        // of 40.333 against the exact 40.4.
        EXPECT_NEAR(layout.rowFrame().height() - oneLine, 2 * lineHeight, 1.0 / 3);
        expectFlushOverTheLine(layout, *field);
    }
}

TEST_P(TextAreaFormFieldGeometry, aLongPlaceholderWrapsWithinTheAreasWidth) {
    auto field = TextAreaFormField::create();
    field->setPlaceholderText("Tell us what happened, where it happened and what you expected to happen instead");
    Testing::ScreenLayout layout(field, screen());
    auto placeholder = field->textArea()->placeholderLabel();
    auto frame = layout.frameOf(placeholder);
    EXPECT_EQ(frame.origin, (UIKit::CGPoint{0, 0}));  // where the first line of text starts
    EXPECT_EQ(frame.width(), width());
    // Two line heights at least prove that the placeholder wrapped and was not cut to one line.
    EXPECT_GE(frame.height(), 2 * placeholder->font().lineHeight());
}

INSTANTIATE_PHONE_SCREENS(TextAreaFormFieldGeometry);

}  // namespace
