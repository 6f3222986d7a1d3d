/*
 * Acts out a user's edits by taking a range from the input's text storage and handing it to the
 * input's own userReplace, which decides whether the edit happens and tells the delegate. Two
 * templates hold the typing and deleting steps for both kinds of input, and the access structs
 * give them the private members they need. Focus, selection, clearing and the switch go through
 * public methods instead.
 */
#include "Platform/UIKit/Text/TextInputActions.hpp"

#include "Platform/Base/Text.hpp"
#include "Platform/UIKit/Controls/UISwitch.hpp"
#include "Platform/UIKit/Gestures/UserActions.hpp"
#include "Platform/UIKit/Text/UITextField.hpp"
#include "Platform/UIKit/Text/UITextView.hpp"

namespace UIKit {

// The inputs' private edit steps, for the actions below.
struct TextFieldUserInput {
    static TextStorage& storage(UITextField& field) { return field.storage_; }
    static bool replace(UITextField& field, Foundation::NSRange range, const std::string& with) {
        return field.userReplace(range, with);
    }
};

struct TextViewUserInput {
    static TextStorage& storage(UITextView& view) { return view.storage_; }
    static bool replace(UITextView& view, Foundation::NSRange range, const std::string& with) {
        return view.userReplace(range, with);
    }
};

namespace {

template <class Input, class Access>
bool typeEach(Input& input, const std::string& text) {
    bool typed = false;
    for (const auto& character : Base::graphemes(text)) {
        // The range is asked for anew each time because the last edit moved the caret. With "abc"
        // and "b" refused, "a" stays in the input and the result is still true, since something
        // was typed.
        if (!Access::replace(input, Access::storage(input).editRange(), character)) return typed;
        typed = true;
    }
    return typed;
}

template <class Input, class Access>
bool deleteBefore(Input& input) {
    auto range = Access::storage(input).backwardDeletionRange();
    // Without a range to delete, the input is not asked at all and the result is false.
    return range && Access::replace(input, *range, "");
}

}  // namespace

namespace UserActions {

bool focus(const std::shared_ptr<UITextField>& field, CoreGraphics::CGPoint at) {
    if (!reachesInside(field) || !field->becomeFirstResponder()) return false;
    // The caret is set only after editing has begun, so the delegate hears of the begin before
    // this selection change.
    if (auto caret = field->closestPosition(at)) field->setSelectedTextRange(UITextRange{*caret, *caret});
    return true;
}

bool type(const std::shared_ptr<UITextField>& field, const std::string& text) {
    return typeEach<UITextField, TextFieldUserInput>(*field, text);
}

bool paste(const std::shared_ptr<UITextField>& field, const std::string& text) {
    return TextFieldUserInput::replace(*field, TextFieldUserInput::storage(*field).editRange(), text);
}

bool deleteBackward(const std::shared_ptr<UITextField>& field) {
    return deleteBefore<UITextField, TextFieldUserInput>(*field);
}

bool select(const std::shared_ptr<UITextField>& field, UITextRange range) {
    if (!field->isFirstResponder()) return false;
    field->setSelectedTextRange(range);
    return true;
}

bool tapReturn(const std::shared_ptr<UITextField>& field) {
    auto delegate = field->delegate();
    // An answer the delegate does not give counts as true, as does having no delegate. First
    // responder status is not looked at here.
    return !delegate || delegate->textFieldShouldReturn(*field).value_or(true);
}

bool tapClear(const std::shared_ptr<UITextField>& field) {
    if (!field->isFirstResponder()) return false;
    if (auto delegate = field->delegate(); delegate && !delegate->textFieldShouldClear(*field).value_or(true))
        return false;
    // setText sends no event of its own, so editing-changed is sent here, once the field is
    // already empty.
    field->setText("");
    field->sendActions(UIControl::Event::editingChanged);
    return true;
}

bool focus(const std::shared_ptr<UITextView>& view, std::optional<CoreGraphics::CGPoint> at) {
    if (!reachesInside(view) || !view->becomeFirstResponder()) return false;
    // Without a point the selection is left alone.
    if (at) {
        auto caret = view->closestPosition(*at);
        view->setSelectedTextRange(UITextRange{caret, caret});
    }
    return true;
}

bool type(const std::shared_ptr<UITextView>& view, const std::string& text) {
    return typeEach<UITextView, TextViewUserInput>(*view, text);
}

bool paste(const std::shared_ptr<UITextView>& view, const std::string& text) {
    return TextViewUserInput::replace(*view, TextViewUserInput::storage(*view).editRange(), text);
}

bool deleteBackward(const std::shared_ptr<UITextView>& view) {
    return deleteBefore<UITextView, TextViewUserInput>(*view);
}

bool toggle(const std::shared_ptr<UISwitch>& control) {
    // The touch has to land on this very switch; if another view would take it, nothing changes.
    // The state flips before the event, so handlers read the new value.
    if (touchedView(control) != control) return false;
    control->setOn(!control->isOn());
    control->sendActions(UIControl::Event::valueChanged);
    return true;
}

}  // namespace UserActions
}  // namespace UIKit
