#include <gtest/gtest.h>

#include <fstream>

#include "Platform/CoreGraphics/CGContext.hpp"
#include "Platform/OS/OSLogCapture.hpp"
#include "Platform/UIKit/Drawing/UIGraphicsImageRenderer.hpp"
#include "Platform/UIKit/Resources/ImageFiles.hpp"
#include "Platform/UIKit/Resources/UIImage.hpp"
#include "testing/PixelAssertions.hpp"
#include "testing/TemporaryDirectory.hpp"

namespace {

namespace fs = std::filesystem;
using CoreGraphics::CGColor;
using Testing::hasColor;
using Testing::transparent;
using UIKit::CGRect;
using UIKit::UIGraphicsImageRenderer;
using UIKit::UIImage;

const CGColor red{1, 0, 0, 1}, black{0, 0, 0, 1};

// A 10 by 10 picture whose left half is red.
constexpr const char* halfRedSVG =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect width="5" height="10" fill="#f00"/></svg>)";

class UIImageTest : public testing::Test {
protected:
    fs::path write(const std::string& name, std::string_view content) {
        auto path = folder.path() / name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    // The image drawn over a square of `side` points at scale 1, with an optional tint.
    CoreGraphics::CGImage drawn(const UIImage& image, double side, std::optional<CGColor> tint = {}) {
        UIGraphicsImageRenderer renderer({side, side}, {1});
        return *renderer.image([&](const auto& context) {
                            image.draw(context.cgContext(), {0, 0, side, side}, tint);
                        })
                    .cgImage();
    }

    Testing::TemporaryDirectory folder;
};

TEST_F(UIImageTest, anSVGFileIsDrawnAsShapesAtTheSizeAsked) {
    UIImage image("Half", {10, 10}, write("half.svg", halfRedSVG));
    auto large = drawn(image, 40);
    EXPECT_TRUE(hasColor(large, 19, 20, red, 0));  // sharp at four times its size
    EXPECT_TRUE(hasColor(large, 20, 20, transparent));
    auto pixels = image.cgImage();  // at its own size
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width(), 10U);
    EXPECT_TRUE(hasColor(*pixels, 2, 5, red));
}

TEST_F(UIImageTest, aPNGFileIsDrawnStretchedOverTheRectangle) {
    UIGraphicsImageRenderer renderer({2, 2}, {1});
    auto png = renderer.pngData([](const auto& context) {
        context.cgContext().setFillColor({1, 0, 0, 1});
        context.fill({0, 0, 1, 2});
    });
    UIImage image("Bitmap", {2, 2}, write("bitmap.png", png.toString()));
    auto picture = drawn(image, 20);
    EXPECT_TRUE(hasColor(picture, 2, 10, red));
    EXPECT_TRUE(hasColor(picture, 17, 10, transparent));
}

TEST_F(UIImageTest, aTemplateImageGivenATintIsDrawnInTheTintAlone) {
    UIImage original("Eye", {10, 10}, write("eye.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
        <rect width="5" height="10"/></svg>)"));
    auto templated = original.withRenderingMode(UIImage::RenderingMode::alwaysTemplate);
    EXPECT_TRUE(hasColor(drawn(templated, 10, red), 2, 5, red));
    EXPECT_TRUE(hasColor(drawn(templated, 10, red), 7, 5, transparent));
    EXPECT_TRUE(hasColor(drawn(original, 10, red), 2, 5, black));  // an original image keeps its colours
    EXPECT_TRUE(hasColor(drawn(templated, 10), 2, 5, black));      // without a tint there is nothing to take
}

TEST_F(UIImageTest, anUnreadableFileDrawsNothingAndIsLoggedOnce) {
    for (auto file : {write("broken.svg", "<svg"), folder.path() / "missing.png", write("text.png", "text")}) {
        OS::OSLogCapture log;
        UIImage image("Broken", {10, 10}, file);
        EXPECT_EQ(drawn(image, 10), drawn(UIImage("Nothing", {10, 10}), 10));
        drawn(image, 10);
        EXPECT_FALSE(image.cgImage());
        EXPECT_FALSE(image.pngData());
        auto entries = log.entries();
        ASSERT_EQ(entries.size(), 1U) << file;
        EXPECT_EQ(entries[0].text, UIKit::ImageFiles::unreadableMessage + file.string());
        EXPECT_EQ(entries[0].type, OS::OSLogType::error);
    }
}

}  // namespace
