/*
 * Builds a full set of layout options from a width, an alignment and a break mode, reading the
 * scale from the main screen on each call.
 */
#include "Platform/UIKit/Text/TextLayoutOptions.hpp"

#include "Platform/UIKit/Application/UIScreen.hpp"

namespace UIKit {

CoreText::TextLayout::Options textLayoutOptions(CGFloat width, NSTextAlignment alignment, NSLineBreakMode lineBreak) {
    using Break = CoreText::TextLayout::LineBreak;
    using Align = CoreText::TextLayout::Alignment;
    CoreText::TextLayout::Options options;
    // A negative width becomes 0, which means unbounded, so -5 lays out like 0 and not as a very
    // narrow column.
    options.width = width > 0 ? width : 0;
    options.scale = UIScreen::main()->scale();
    switch (lineBreak) {
        case NSLineBreakMode::byWordWrapping:
            options.lineBreak = Break::wordWrapping;
            break;
        case NSLineBreakMode::byCharWrapping:
            options.lineBreak = Break::charWrapping;
            break;
        case NSLineBreakMode::byClipping:
            options.lineBreak = Break::clipping;
            break;
        case NSLineBreakMode::byTruncatingHead:
        case NSLineBreakMode::byTruncatingTail:
        case NSLineBreakMode::byTruncatingMiddle:
            options.lineBreak = Break::truncatingTail;
            break;
    }
    // No layout direction is passed in, so natural text goes left here, while
    // TextLayoutInput::alignment can send it right.
    options.alignment = alignment == NSTextAlignment::center  ? Align::center
                        : alignment == NSTextAlignment::right ? Align::right
                                                              : Align::left;
    return options;
}

}  // namespace UIKit
