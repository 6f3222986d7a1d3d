#pragma once

#include <cmath>
#include <string>

#include "Platform/UIKit/Text/UIFont.hpp"

namespace Testing {

// Font files of fonts-dejavu-core, which every test machine has (scripts/install-deps).
inline const std::string dejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline const std::string dejaVuSansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

inline UIKit::UIFont dejaVuSansFont(UIKit::CGFloat size) {
    return {"DejaVuSans", "DejaVu Sans", size, dejaVuSans};
}

// A length rounded up to the pixels of a screen of the scale, as views round their text's size.
inline UIKit::CGFloat pixelCeil(UIKit::CGFloat value, UIKit::CGFloat scale = 3) {
    return std::ceil(value * scale - 1e-6) / scale;
}

}  // namespace Testing
