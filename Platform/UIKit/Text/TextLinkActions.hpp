#pragma once

#include <memory>
#include <string_view>

#include "Platform/Base/Export.hpp"

namespace UIKit {

class UITextView;

namespace UserActions {

// Taps the link whose value (a URL, or a text read as one) is the given text, where a tap would arrive
// (UserActions::tap): the text view's delegate is asked with the URL and the link's range, and the
// application opens the URL when the delegate agrees or has no answer. False when no such link is shown.
PLATFORM_API bool tapLink(const std::shared_ptr<UITextView>& view, std::string_view value);

}  // namespace UserActions
}  // namespace UIKit
