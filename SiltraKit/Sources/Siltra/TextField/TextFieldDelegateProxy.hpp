#pragma once

#include <memory>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"
#include "Platform/UIKit/Text/UITextFieldDelegate.hpp"

namespace SiltraKit {

// A text field's delegate: passes each call first to the inner delegate (the view that contains the
// field), then to the outer one (its user). Both are always asked; the answers are combined with AND,
// and a delegate that is gone or does not answer counts as true. Each call goes to its own method
// only. For the library's own use.
class SILTRAKIT_API TextFieldDelegateProxy : public Foundation::NSObject, public UIKit::UITextFieldDelegate {
public:
    static std::shared_ptr<TextFieldDelegateProxy> create();

    std::weak_ptr<UIKit::UITextFieldDelegate> inner;
    std::weak_ptr<UIKit::UITextFieldDelegate> outer;

    std::optional<bool> textFieldShouldBeginEditing(UIKit::UITextField& textField) override;
    bool textFieldDidBeginEditing(UIKit::UITextField& textField) override;
    std::optional<bool> textFieldShouldEndEditing(UIKit::UITextField& textField) override;
    bool textFieldDidEndEditing(UIKit::UITextField& textField) override;
    bool textFieldDidEndEditing(UIKit::UITextField& textField, DidEndEditingReason reason) override;
    std::optional<bool> textField(UIKit::UITextField& textField, Foundation::NSRange shouldChangeCharactersIn,
                                  const std::string& replacementString) override;
    bool textFieldDidChangeSelection(UIKit::UITextField& textField) override;
    std::optional<bool> textFieldShouldClear(UIKit::UITextField& textField) override;
    std::optional<bool> textFieldShouldReturn(UIKit::UITextField& textField) override;

private:
    TextFieldDelegateProxy() = default;

    template <class Ask>
    bool askBoth(Ask ask);
    template <class Tell>
    bool tellBoth(Tell tell);
};

}  // namespace SiltraKit
