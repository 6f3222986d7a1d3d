#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/CoreGraphics/CGGeometry.hpp"
#include "Platform/UIKit/Text/UITextInput.hpp"

namespace UIKit {

class UISwitch;
class UITextField;
class UITextView;

// What a user does with text inputs and switches, as tests act it out. Edits reach only an input
// that is first responder; each returns whether anything happened.
namespace UserActions {

// A tap on the field that reaches it (UserActions::reachesInside; a disabled field takes none): it
// becomes first responder, then the caret goes to closestPosition(to:) of the point.
PLATFORM_API bool focus(const std::shared_ptr<UITextField>& field, CoreGraphics::CGPoint at = {});
// Each character in turn: should-change over the selection; when allowed the edit, the caret after
// it, did-change-selection, then editing-changed. Stops at the first refused character.
PLATFORM_API bool type(const std::shared_ptr<UITextField>& field, const std::string& text);
// The whole text as one edit over the selection.
PLATFORM_API bool paste(const std::shared_ptr<UITextField>& field, const std::string& text);
// The selection, else the character before the caret; nothing at the start.
PLATFORM_API bool deleteBackward(const std::shared_ptr<UITextField>& field);
// Moves the caret or selects: did-change-selection.
PLATFORM_API bool select(const std::shared_ptr<UITextField>& field, UITextRange range);
// The return key: asks should-return and nothing more; the answer, absent counting as true.
PLATFORM_API bool tapReturn(const std::shared_ptr<UITextField>& field);
// The clear button: asks should-clear, then empties the field and sends editing-changed.
PLATFORM_API bool tapClear(const std::shared_ptr<UITextField>& field);

// The same for a text view: its delegate is asked and, after each edit, textDidChangeNotification
// is posted before textViewDidChange. A tap at a point puts the caret at closestPosition(to:) of it;
// without one the caret stays where it was (at the end the first time).
PLATFORM_API bool focus(const std::shared_ptr<UITextView>& view,
                        std::optional<CoreGraphics::CGPoint> at = std::nullopt);
PLATFORM_API bool type(const std::shared_ptr<UITextView>& view, const std::string& text);
PLATFORM_API bool paste(const std::shared_ptr<UITextView>& view, const std::string& text);
PLATFORM_API bool deleteBackward(const std::shared_ptr<UITextView>& view);

// A tap that lands on the switch (UserActions::tap) flips it, then it sends value-changed.
PLATFORM_API bool toggle(const std::shared_ptr<UISwitch>& control);

}  // namespace UserActions
}  // namespace UIKit
