/*
 * Fans each text field callback out to two weakly held delegates through two helpers. Questions go
 * through askBoth, which merges the answers, and notifications through tellBoth, which has nothing
 * to merge. A new callback needs an override here that picks the helper fitting its kind, and its
 * lambda must call the same method on the delegate.
 */
#include "SiltraKit/Sources/Siltra/TextField/TextFieldDelegateProxy.hpp"

namespace SiltraKit {

using UIKit::UITextField;
using UIKit::UITextFieldDelegate;

std::shared_ptr<TextFieldDelegateProxy> TextFieldDelegateProxy::create() {
    // The constructor is private, which std::make_shared could not reach, so the object is made
    // with new here.
    return std::shared_ptr<TextFieldDelegateProxy>(new TextFieldDelegateProxy());
}

// Treats a missing answer as consent: an inner delegate that returns no value and an outer one
// that returns false give true && false, so the result is false. With neither delegate alive the
// result is true.
template <class Ask>
bool TextFieldDelegateProxy::askBoth(Ask ask) {
    // Both are asked before the answers are combined, so a refusal by the inner one still reaches the outer.
    auto answer = [&](const std::weak_ptr<UITextFieldDelegate>& delegate) {
        // The locked pointer keeps the delegate alive until its answer is in, even if the call
        // releases its last other owner.
        auto live = delegate.lock();
        return !live || ask(*live).value_or(true);
    };
    bool innerAnswer = answer(inner);
    bool outerAnswer = answer(outer);
    return innerAnswer && outerAnswer;
}

template <class Tell>
bool TextFieldDelegateProxy::tellBoth(Tell tell) {
    if (auto live = inner.lock()) tell(*live);
    if (auto live = outer.lock()) tell(*live);
    // The delegates' own results are dropped by the lambdas, so the caller gets true even when
    // neither delegate is alive.
    return true;
}

std::optional<bool> TextFieldDelegateProxy::textFieldShouldBeginEditing(UITextField& textField) {
    return askBoth([&](UITextFieldDelegate& delegate) { return delegate.textFieldShouldBeginEditing(textField); });
}

bool TextFieldDelegateProxy::textFieldDidBeginEditing(UITextField& textField) {
    return tellBoth([&](UITextFieldDelegate& delegate) { delegate.textFieldDidBeginEditing(textField); });
}

std::optional<bool> TextFieldDelegateProxy::textFieldShouldEndEditing(UITextField& textField) {
    return askBoth([&](UITextFieldDelegate& delegate) { return delegate.textFieldShouldEndEditing(textField); });
}

bool TextFieldDelegateProxy::textFieldDidEndEditing(UITextField& textField) {
    return tellBoth([&](UITextFieldDelegate& delegate) { delegate.textFieldDidEndEditing(textField); });
}

// Reaches only the delegates' overload with a reason; the plain overload above is not called from
// here.
bool TextFieldDelegateProxy::textFieldDidEndEditing(UITextField& textField, DidEndEditingReason reason) {
    return tellBoth([&](UITextFieldDelegate& delegate) { delegate.textFieldDidEndEditing(textField, reason); });
}

std::optional<bool> TextFieldDelegateProxy::textField(UITextField& textField,
                                                      Foundation::NSRange shouldChangeCharactersIn,
                                                      const std::string& replacementString) {
    // A CurrencyTextField is its own outer delegate at first, so its refusal of an edit arrives
    // here and outweighs an inner delegate's consent.
    return askBoth([&](UITextFieldDelegate& delegate) {
        return delegate.textField(textField, shouldChangeCharactersIn, replacementString);
    });
}

bool TextFieldDelegateProxy::textFieldDidChangeSelection(UITextField& textField) {
    return tellBoth([&](UITextFieldDelegate& delegate) { delegate.textFieldDidChangeSelection(textField); });
}

std::optional<bool> TextFieldDelegateProxy::textFieldShouldClear(UITextField& textField) {
    return askBoth([&](UITextFieldDelegate& delegate) { return delegate.textFieldShouldClear(textField); });
}

std::optional<bool> TextFieldDelegateProxy::textFieldShouldReturn(UITextField& textField) {
    return askBoth([&](UITextFieldDelegate& delegate) { return delegate.textFieldShouldReturn(textField); });
}

}  // namespace SiltraKit
