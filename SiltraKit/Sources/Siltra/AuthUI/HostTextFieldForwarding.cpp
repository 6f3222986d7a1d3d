/*
 * Passes text field events on to an optional host delegate. Questions go through answer, which
 * supplies a default; notifications reach the host if there is one and report true regardless of
 * its result.
 */
#include "SiltraKit/Sources/Siltra/AuthUI/HostTextFieldForwarding.hpp"

namespace SiltraKit {

namespace {

// No host, or a host that returns no value, means true, so the field behaves as if nobody
// objected; only an explicit false from the host refuses.
template <class Ask>
std::optional<bool> answer(const std::shared_ptr<UIKit::UITextFieldDelegate>& host, Ask ask) {
    if (!host) return true;
    return ask(*host).value_or(true);
}

}  // namespace

std::optional<bool> HostTextFieldForwarding::textFieldShouldBeginEditing(UIKit::UITextField& textField) {
    return answer(textFieldDelegate(), [&](auto& host) { return host.textFieldShouldBeginEditing(textField); });
}

bool HostTextFieldForwarding::textFieldDidBeginEditing(UIKit::UITextField& textField) {
    // The local shared pointer keeps the host alive until the call returns.
    if (auto host = textFieldDelegate()) host->textFieldDidBeginEditing(textField);
    return true;
}

std::optional<bool> HostTextFieldForwarding::textFieldShouldEndEditing(UIKit::UITextField& textField) {
    return answer(textFieldDelegate(), [&](auto& host) { return host.textFieldShouldEndEditing(textField); });
}

bool HostTextFieldForwarding::textFieldDidEndEditing(UIKit::UITextField& textField) {
    if (auto host = textFieldDelegate()) host->textFieldDidEndEditing(textField);
    return true;
}

// Each overload forwards to its own counterpart, so the host receives the same variant that the
// field called, with the reason intact.
bool HostTextFieldForwarding::textFieldDidEndEditing(UIKit::UITextField& textField, DidEndEditingReason reason) {
    if (auto host = textFieldDelegate()) host->textFieldDidEndEditing(textField, reason);
    return true;
}

bool HostTextFieldForwarding::textFieldDidChangeSelection(UIKit::UITextField& textField) {
    if (auto host = textFieldDelegate()) host->textFieldDidChangeSelection(textField);
    return true;
}

std::optional<bool> HostTextFieldForwarding::textFieldShouldClear(UIKit::UITextField& textField) {
    return answer(textFieldDelegate(), [&](auto& host) { return host.textFieldShouldClear(textField); });
}

std::optional<bool> HostTextFieldForwarding::textFieldShouldReturn(UIKit::UITextField& textField) {
    return answer(textFieldDelegate(), [&](auto& host) { return host.textFieldShouldReturn(textField); });
}

}  // namespace SiltraKit
