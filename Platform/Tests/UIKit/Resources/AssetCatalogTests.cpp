#include <gtest/gtest.h>

#include <fstream>

#include "Platform/Foundation/Files/Bundle.hpp"
#include "Platform/UIKit/Resources/AssetCatalog.hpp"
#include "Platform/UIKit/Resources/UIColor.hpp"
#include "Platform/UIKit/Resources/UIImage.hpp"
#include "Platform/UIKit/Resources/UITraitCollection.hpp"
#include "testing/TemporaryDirectory.hpp"

namespace {

namespace fs = std::filesystem;
using UIKit::AssetCatalog;
using UIKit::UIColor;
using UIKit::UIImage;

void write(const fs::path& path, std::string_view content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << content;
}

class AssetCatalogTest : public testing::Test {
protected:
    AssetCatalogTest() {
        write(folder.path() / "Icons/x.svg", "<svg/>");
        write(folder.path() / "outside.svg", "<svg/>");
        write(folder.path() / AssetCatalog::indexFileName, R"({
          "colors": {
            "Color/Ink": {"rgba": "#336699"},
            "Color/Veil": {"rgba": "#00000066"},
            "Color/Page": {"rgba": "#FFFFFF", "dark": "#101010"},
            "Color/Bad": {"rgba": "blue"}
          },
          "images": {
            "Icon/X": {"file": "Icons/x.svg", "size": [16, 16], "template": true},
            "Icon/Plain": {"file": "Icons/x.svg"},
            "Icon/Up": {"file": "Icons/../outside.svg"},
            "Icon/Root": {"file": "/etc/hostname"},
            "Icon/Gone": {"file": "Icons/gone.svg"},
            "Icon/Nul": {"file": "Icons/x.svg\u0000.png"}
          }
        })");
        bundle = Foundation::Bundle::atPath(folder.path());
    }
    ~AssetCatalogTest() override { UIKit::UITraitCollection::setCurrent({}); }

    Testing::TemporaryDirectory folder;
    std::shared_ptr<Foundation::Bundle> bundle;
};

TEST_F(AssetCatalogTest, colorsByFullName) {
    EXPECT_EQ(UIColor::named("Color/Ink", bundle), UIColor(0x33 / 255.0, 0x66 / 255.0, 0x99 / 255.0, 1));
    EXPECT_EQ(UIColor::named("Color/Veil", bundle), UIColor(0, 0, 0, 0x66 / 255.0));
    EXPECT_EQ(UIColor::named("Color/Bad", bundle), std::nullopt);
    EXPECT_EQ(UIColor::named("Ink", bundle), std::nullopt);
    EXPECT_EQ(UIColor::named("Icon/X", bundle), std::nullopt);

    auto page = UIColor::named("Color/Page", bundle);
    ASSERT_TRUE(page && page->isDynamic());
    UIKit::UITraitCollection::setCurrent({UIKit::UIUserInterfaceStyle::dark});
    EXPECT_EQ(page->resolved(), UIColor(0x10 / 255.0, 0x10 / 255.0, 0x10 / 255.0, 1));
}

TEST_F(AssetCatalogTest, imagesByFullNameWithTheirFileAndSize) {
    auto x = UIImage::named("Icon/X", bundle);
    ASSERT_TRUE(x);
    EXPECT_EQ(x->name(), "Icon/X");
    EXPECT_EQ(x->size(), (UIKit::CGSize{16, 16}));
    EXPECT_EQ(x->file(), fs::path(bundle->bundlePath()) / "Icons/x.svg");
    EXPECT_EQ(x->renderingMode(), UIImage::RenderingMode::alwaysTemplate);
    EXPECT_EQ(UIImage::named("Icon/Plain", bundle)->size(), (UIKit::CGSize{24, 24}));
}

TEST_F(AssetCatalogTest, anEntryWhoseFileLeavesTheBundleOrIsMissingIsAbsent) {
    for (const char* name : {"Icon/Up", "Icon/Root", "Icon/Gone", "Icon/Nul", "Icons/x.svg", "Color/Ink"})
        EXPECT_EQ(UIImage::named(name, bundle), std::nullopt) << name;
}

TEST_F(AssetCatalogTest, theIndexIsReadOncePerBundleAndLookupsAreCounted) {
    auto before = AssetCatalog::lookupCount();
    EXPECT_TRUE(UIColor::named("Color/Ink", bundle));
    fs::remove(folder.path() / AssetCatalog::indexFileName);
    EXPECT_TRUE(UIImage::named("Icon/X", bundle));
    EXPECT_EQ(AssetCatalog::lookupCount(), before + 2);
    EXPECT_EQ(UIColor::named("Color/Ink", Foundation::Bundle::atPath(folder.path())), std::nullopt);
}

}  // namespace
