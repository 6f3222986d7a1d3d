#pragma once

#include <string>

namespace Testing {

// Font files of fonts-dejavu-core, which every test machine has (scripts/install-deps).
inline const std::string dejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline const std::string dejaVuSansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

}  // namespace Testing
