// The account screens drawn as the gallery draws them, against the pictures kept beside this file. After
// a change that is meant to alter them, rewrite the kept pictures with
//   GALLERY_UPDATE_GOLDENS=1 build/test/bin/GalleryGoldenTests   (or build/dev/bin/…)
// and look at them before committing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "Platform/UIKit/Views/UILabel.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "examples/Gallery/Scene.hpp"
#include "testing/GoldenPicture.hpp"
#include "testing/TemporaryDirectory.hpp"
#include "testing/ViewSearch.hpp"

namespace {

constexpr UIKit::CGFloat scale = 1;
// Of 255 in any component: room for antialiasing that differs between compilers, far below what an edge
// moved by a point or a colour of the theme changed makes.
constexpr std::uint8_t tolerance = 8;
const std::filesystem::path kept = GOLDENS;
const std::filesystem::path failures = GOLDEN_FAILURES;

// Into a folder made for it when missing.
void write(const std::filesystem::path& file, const CoreGraphics::CGImage& picture) {
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(Gallery::writePNG(file, picture)) << file;
}

// Whether the picture matches the kept one of the name; when not, the picture and its difference are
// written to the folder and named.
testing::AssertionResult matchesKept(const CoreGraphics::CGImage& drawn, const std::string& name,
                                     const std::filesystem::path& folder) {
    auto file = kept / (name + ".png");
    if (std::getenv("GALLERY_UPDATE_GOLDENS")) {
        write(file, drawn);
        return testing::AssertionSuccess() << "rewrote " << file;
    }
    auto picture = CoreGraphics::CGImage::fromPNGFile(file);
    if (!picture) return testing::AssertionFailure() << "no kept picture " << file;
    auto found = Testing::difference(drawn, *picture, tolerance);
    if (found.differingPixels == 0) return testing::AssertionSuccess();
    auto drawnFile = folder / (name + ".png"), differenceFile = folder / (name + "-difference.png");
    write(drawnFile, drawn);
    write(differenceFile, found.picture);
    return testing::AssertionFailure() << found.differingPixels << " pixels differ from " << file
                                       << "; drawn: " << drawnFile << ", difference: " << differenceFile;
}

const Gallery::Scene& scene(const std::string& name) {
    static const auto scenes = Gallery::accountScreenScenes();
    const auto* found = Gallery::find(scenes, name);
    if (!found) throw std::invalid_argument("no scene " + name);
    return *found;
}

class GalleryGolden : public testing::TestWithParam<const char*> {};

TEST_P(GalleryGolden, matchesTheKeptPicture) {
    EXPECT_TRUE(matchesKept(Gallery::draw(scene(GetParam()), Gallery::Appearance::light, scale), GetParam(), failures));
}

INSTANTIATE_TEST_SUITE_P(AccountScreens, GalleryGolden,
                         testing::Values("sign-in-empty", "sign-in-filled", "sign-in-working", "create-account-empty",
                                         "create-account-filled", "create-account-password-too-short",
                                         "second-factor-empty", "second-factor-error", "second-factor-resend-locked",
                                         "account-verification-empty", "account-verification-chosen",
                                         "account-verification-working"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// The sign-in screen with a change made to its title once it is laid out.
CoreGraphics::CGImage signInWith(const std::function<void(UIKit::UILabel&)>& change) {
    const auto& base = scene("sign-in-empty");
    Gallery::Scene changed{base.name, [&](Gallery::Stage& stage) {
                               base.setUp(stage);
                               change(*Testing::findView<UIKit::UILabel>(stage.window(), "signInLabel"));
                           }};
    return Gallery::draw(changed, Gallery::Appearance::light, scale);
}

TEST(GalleryGoldenTolerance, catchesATitleMovedByAPointAndAWrongColourAndNamesWhatItWrote) {
    if (std::getenv("GALLERY_UPDATE_GOLDENS")) GTEST_SKIP() << "the kept pictures are being rewritten";
    Testing::TemporaryDirectory folder;
    // Moved by a transform, which no layout pass undoes.
    auto moved = signInWith(
        [](UIKit::UILabel& title) { title.setTransform(CoreGraphics::CGAffineTransform::translation(0, 1)); });
    auto result = matchesKept(moved, "sign-in-empty", folder.path());
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find((folder.path() / "sign-in-empty-difference.png").string()),
              std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "sign-in-empty.png"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "sign-in-empty-difference.png"));

    auto recoloured = signInWith(
        [](UIKit::UILabel& title) { title.setTextColor(SiltraKit::SiltraAsset::Color::Content::secondary().color()); });
    EXPECT_FALSE(matchesKept(recoloured, "sign-in-empty", folder.path()));
}

}  // namespace
