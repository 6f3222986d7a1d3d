/*
 * Translates UIKit's text, fonts, break modes and alignments into the values CoreText::TextLayout
 * works with.
 */
#include "Platform/UIKit/Text/TextLayoutInput.hpp"

#include "Platform/Base/Text.hpp"
#include "Platform/UIKit/Application/UIScreen.hpp"

namespace UIKit::TextLayoutInput {

std::vector<CoreText::TextLayout::Span> spans(const Foundation::NSAttributedString& text, const UIFont& font) {
    std::vector<CoreText::TextLayout::Span> spans;
    for (const auto& run : text.runs()) {
        auto found = run.attributes.find(Foundation::NSAttributedString::Key::font());
        // The pointer form of any_cast gives null for an attribute that holds something other than
        // a UIFont, so such a run falls back to the given font instead of throwing.
        const auto* own = found == run.attributes.end() ? nullptr : std::any_cast<UIFont>(&found->second);
        spans.push_back({run.range.length, (own ? *own : font).textFont()});
    }
    if (spans.empty()) spans.push_back({0, font.textFont()});
    return spans;
}

std::vector<CoreText::TextLayout::Span> spans(const std::string& text, const UIFont& font) {
    // Empty text needs no special case here: it gives one span of length 0, which still carries
    // the font.
    return {{Base::utf16Length(text), font.textFont()}};
}

CoreText::TextLayout::LineBreak lineBreak(NSLineBreakMode mode) {
    using LineBreak = CoreText::TextLayout::LineBreak;
    switch (mode) {
        case NSLineBreakMode::byWordWrapping:
            return LineBreak::wordWrapping;
        case NSLineBreakMode::byCharWrapping:
            return LineBreak::charWrapping;
        case NSLineBreakMode::byClipping:
            return LineBreak::clipping;
        // The three truncating modes end here.
        default:
            return LineBreak::truncatingTail;
    }
}

CoreText::TextLayout::Alignment alignment(NSTextAlignment alignment, UIUserInterfaceLayoutDirection direction) {
    switch (alignment) {
        case NSTextAlignment::center:
            return CoreText::TextLayout::Alignment::center;
        case NSTextAlignment::natural:
            if (direction == UIUserInterfaceLayoutDirection::leftToRight) return CoreText::TextLayout::Alignment::left;
            // Natural text that runs right to left shares the right-hand case below.
            [[fallthrough]];
        case NSTextAlignment::right:
            return CoreText::TextLayout::Alignment::right;
        // Left and justified text end here, whatever the direction.
        default:
            return CoreText::TextLayout::Alignment::left;
    }
}

CGFloat scale() {
    return UIScreen::main()->scale();
}

}  // namespace UIKit::TextLayoutInput
