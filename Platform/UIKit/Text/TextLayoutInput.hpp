#pragma once

#include <string>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/CoreText/TextLayout.hpp"
#include "Platform/Foundation/Text/NSAttributedString.hpp"
#include "Platform/UIKit/Views/UILabel.hpp"

namespace UIKit {

// What the text views hand to CoreText::TextLayout.
namespace TextLayoutInput {

// Each run of the text in its font attribute, else in the font; one empty span in the font for no text,
// so that an empty line has the font's height.
PLATFORM_API std::vector<CoreText::TextLayout::Span> spans(const Foundation::NSAttributedString& text,
                                                           const UIFont& font);
PLATFORM_API std::vector<CoreText::TextLayout::Span> spans(const std::string& text, const UIFont& font);
// Head and middle truncation cut the tail, as single-line text mostly reads the same.
PLATFORM_API CoreText::TextLayout::LineBreak lineBreak(NSLineBreakMode mode);
// Natural text sets on the leading side, justified text on the left; lines always run left to right.
PLATFORM_API CoreText::TextLayout::Alignment alignment(NSTextAlignment alignment,
                                                       UIUserInterfaceLayoutDirection direction);
// The main screen's pixels per point, to which sizes round up.
PLATFORM_API CGFloat scale();

}  // namespace TextLayoutInput
}  // namespace UIKit
