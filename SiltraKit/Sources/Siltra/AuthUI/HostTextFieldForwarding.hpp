#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Text/UITextFieldDelegate.hpp"

namespace SiltraKit {

// The text-field delegate part of an account screen: every call goes on to the host's textFieldDelegate
// (held weakly) when it has one; a question answers the host's answer, else yes. Each screen handles a
// proposed change itself.
class SILTRAKIT_API HostTextFieldForwarding : public UIKit::UITextFieldDelegate {
public:
    std::shared_ptr<UIKit::UITextFieldDelegate> textFieldDelegate() const { return textFieldDelegate_.lock(); }
    void setTextFieldDelegate(const std::shared_ptr<UIKit::UITextFieldDelegate>& delegate) {
        textFieldDelegate_ = delegate;
    }

    std::optional<bool> textFieldShouldBeginEditing(UIKit::UITextField& textField) override;
    bool textFieldDidBeginEditing(UIKit::UITextField& textField) override;
    std::optional<bool> textFieldShouldEndEditing(UIKit::UITextField& textField) override;
    bool textFieldDidEndEditing(UIKit::UITextField& textField) override;
    bool textFieldDidEndEditing(UIKit::UITextField& textField, DidEndEditingReason reason) override;
    bool textFieldDidChangeSelection(UIKit::UITextField& textField) override;
    std::optional<bool> textFieldShouldClear(UIKit::UITextField& textField) override;
    std::optional<bool> textFieldShouldReturn(UIKit::UITextField& textField) override;

private:
    std::weak_ptr<UIKit::UITextFieldDelegate> textFieldDelegate_;
};

}  // namespace SiltraKit
