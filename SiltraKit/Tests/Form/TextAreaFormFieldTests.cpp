#include <gtest/gtest.h>

#include "Platform/UIKit/Text/TextInputActions.hpp"
#include "SiltraKit/Sources/Siltra/Extensions/UIViewExtensions.hpp"
#include "SiltraKit/Sources/Siltra/Form/TextAreaFormField.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "SiltraKit/Sources/Siltra/SemanticText/ScalableFontTheme.hpp"
#include "testing/RecordingTextFieldDelegate.hpp"
#include "testing/ScreenWindow.hpp"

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
    for (const auto& view : field->subviews())
        if (view->tag() == SiltraKit::borderViewTag) {
            ++lines;
            EXPECT_EQ(view->backgroundColor(), SiltraKit::SiltraAsset::Color::Content::tertiary().color());
        }
    EXPECT_EQ(lines, 1u);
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
    EXPECT_TRUE(field->textArea()->placeholderLabel()->isHidden());
    EXPECT_EQ(field->textArea()->font(), themedFont(SiltraTextStyle::detail()));

    auto delegate = std::make_shared<TextViewDelegate>();
    field->setTextAreaDelegate(delegate);
    ASSERT_TRUE(UserActions::focus(field->textArea()));
    UserActions::type(field->textArea(), "!");
    EXPECT_EQ(delegate->changes, 1);
    EXPECT_EQ(field->textAreaText(), "written!");
    field->textArea()->resignFirstResponder();
}

}  // namespace
