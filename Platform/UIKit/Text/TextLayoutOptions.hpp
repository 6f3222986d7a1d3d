#pragma once

#include "Platform/CoreText/TextLayout.hpp"
#include "Platform/UIKit/Views/UILabel.hpp"

namespace UIKit {

// How text of a view lays out within a width (0: unbounded), at the main screen's scale. Head and
// middle truncation cut the tail, the one way the layout truncates; natural and justified text runs
// from the left.
CoreText::TextLayout::Options textLayoutOptions(CGFloat width, NSTextAlignment alignment, NSLineBreakMode lineBreak);

}  // namespace UIKit
