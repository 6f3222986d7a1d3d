#pragma once

#include <optional>
#include <string>

#include "Platform/Foundation/Text/NSRange.hpp"

namespace UIKit {

class UITextField;

enum class UITextFieldDidEndEditingReason { committed, cancelled };

// What a text field asks and tells its delegate. Every method is optional: a question answers none
// and a notice false when the delegate does not implement it, which the field counts as "yes" and
// "not heard". A field ends editing through the reason form when the delegate implements it, else
// through the one-argument form.
class UITextFieldDelegate {
public:
    using DidEndEditingReason = UITextFieldDidEndEditingReason;

    virtual ~UITextFieldDelegate() = default;

    virtual std::optional<bool> textFieldShouldBeginEditing(UITextField&) { return std::nullopt; }
    virtual bool textFieldDidBeginEditing(UITextField&) { return false; }
    virtual std::optional<bool> textFieldShouldEndEditing(UITextField&) { return std::nullopt; }
    virtual bool textFieldDidEndEditing(UITextField&) { return false; }
    virtual bool textFieldDidEndEditing(UITextField&, DidEndEditingReason) { return false; }
    virtual std::optional<bool> textField(UITextField&, Foundation::NSRange /*shouldChangeCharactersIn*/,
                                          const std::string& /*replacementString*/) {
        return std::nullopt;
    }
    virtual bool textFieldDidChangeSelection(UITextField&) { return false; }
    virtual std::optional<bool> textFieldShouldClear(UITextField&) { return std::nullopt; }
    virtual std::optional<bool> textFieldShouldReturn(UITextField&) { return std::nullopt; }
};

}  // namespace UIKit
