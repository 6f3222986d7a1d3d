#include "testing/GoldenPicture.hpp"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace Testing {

namespace {

constexpr std::uint32_t red = 0xffff0000;

bool near(std::uint32_t a, std::uint32_t b, std::uint8_t tolerance) {
    for (int shift = 0; shift < 32; shift += 8) {
        int x = static_cast<int>((a >> shift) & 0xff), y = static_cast<int>((b >> shift) & 0xff);
        if (std::abs(x - y) > tolerance) return false;
    }
    return true;
}

// The pixel at a quarter of its strength, premultiplied as it is.
std::uint32_t faded(std::uint32_t pixel) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) out |= (((pixel >> shift) & 0xff) / 4) << shift;
    return out;
}

}  // namespace

PictureDifference difference(const CoreGraphics::CGImage& drawn, const CoreGraphics::CGImage& kept,
                             std::uint8_t tolerance) {
    if (drawn.width() != kept.width() || drawn.height() != kept.height()) {
        return {std::max(drawn.width() * drawn.height(), kept.width() * kept.height()),
                CoreGraphics::CGImage(drawn.width(), drawn.height(),
                                      std::vector<std::uint32_t>(drawn.width() * drawn.height(), red))};
    }
    std::vector<std::uint32_t> pixels(drawn.pixels().size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        bool same = near(drawn.pixels()[i], kept.pixels()[i], tolerance);
        differing += same ? 0 : 1;
        pixels[i] = same ? faded(kept.pixels()[i]) : red;
    }
    return {differing, CoreGraphics::CGImage(drawn.width(), drawn.height(), std::move(pixels))};
}

}  // namespace Testing
