#pragma once

#include <cstddef>
#include <cstdint>

#include "Platform/CoreGraphics/CGImage.hpp"

namespace Testing {

// How a drawn picture differs from a kept one: the pixels of which some component (alpha, red, green or
// blue, 0 to 255) lies more than the tolerance away, and a picture that shows them in red over the kept
// picture faded. Pictures of different sizes differ in every pixel.
struct PictureDifference {
    std::size_t differingPixels;
    CoreGraphics::CGImage picture;
};
PictureDifference difference(const CoreGraphics::CGImage& drawn, const CoreGraphics::CGImage& kept,
                             std::uint8_t tolerance);

}  // namespace Testing
