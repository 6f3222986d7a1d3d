/*
 * Checks how colours and images are looked up by name in a bundle's JSON index, and what happens
 * when an entry or the whole index can't be used. Each test writes a real index and files into a
 * temporary folder and opens that folder as a bundle. The first tests go through UIColor::named
 * and UIImage::named, which give nullopt for an absent entry. The later ones ask AssetCatalog
 * directly, because it can also say why an entry is absent, and the start of that message is
 * compared.
 */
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

// The folders are created first, since std::ofstream does not create them. The stream is a
// temporary, so the file is written out and closed when the statement ends and can be read as soon
// as this returns.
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
        // Opened last, when the index and the files it names are on disk.
        bundle = Foundation::Bundle::atPath(folder.path());
    }
    // A test here sets the current traits to dark, and they are shared by the whole process.
    // Putting back the default keeps that from changing how later tests resolve their colours.
    ~AssetCatalogTest() override { UIKit::UITraitCollection::setCurrent({}); }

    Testing::TemporaryDirectory folder;
    std::shared_ptr<Foundation::Bundle> bundle;
};

TEST_F(AssetCatalogTest, colorsByFullName) {
    // Each pair of hex digits is divided by 255: 0x33 is 51, giving 0.2, and likewise 0x66 gives
    // 0.4 and 0x99 gives 0.6. Six digits mean an alpha of 1. In the eight digits of the next
    // colour the last pair is the alpha, 0x66 or 0.4.
    EXPECT_EQ(UIColor::named("Color/Ink", bundle), UIColor(0x33 / 255.0, 0x66 / 255.0, 0x99 / 255.0, 1));
    EXPECT_EQ(UIColor::named("Color/Veil", bundle), UIColor(0, 0, 0, 0x66 / 255.0));
    // Three ways to be absent: a value that is not a hex colour, a name without its "Color/" part,
    // and a name that exists, but among the images.
    EXPECT_EQ(UIColor::named("Color/Bad", bundle), std::nullopt);
    EXPECT_EQ(UIColor::named("Ink", bundle), std::nullopt);
    EXPECT_EQ(UIColor::named("Icon/X", bundle), std::nullopt);

    auto page = UIColor::named("Color/Page", bundle);
    ASSERT_TRUE(page && page->isDynamic());
    // The colour was looked up before the style changed, and still resolves to the dark value. A
    // dynamic colour thus picks its value when resolved() is called: "#101010" gives 16 / 255 per
    // channel.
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
    // The entry gives no size, so the image gets the default of 24 by 24.
    EXPECT_EQ(UIImage::named("Icon/Plain", bundle)->size(), (UIKit::CGSize{24, 24}));
}

TEST_F(AssetCatalogTest, anEntryWhoseFileLeavesTheBundleOrIsMissingIsAbsent) {
    // "Icon/Up" names a file that exists, so it is refused for the ".." in its path, not as
    // missing. "Icon/Root" is absolute, and joining an absolute path to a folder with
    // std::filesystem drops the folder. "Icon/Nul" has a null character after "x.svg", where a C
    // string would end and match a real file. The last two names are a file path and a colour,
    // neither of them an image entry.
    for (const char* name : {"Icon/Up", "Icon/Root", "Icon/Gone", "Icon/Nul", "Icons/x.svg", "Color/Ink"})
        EXPECT_EQ(UIImage::named(name, bundle), std::nullopt) << name;
}

TEST_F(AssetCatalogTest, theIndexIsReadOncePerBundleAndLookupsAreCounted) {
    // The count is shared by the whole process, so only the difference means anything. The two
    // lookups below, one colour and one image, add 2.
    auto before = AssetCatalog::lookupCount();
    EXPECT_TRUE(UIColor::named("Color/Ink", bundle));
    // The first lookup has read the index, so the next one has to work from what was kept in
    // memory.
    fs::remove(folder.path() / AssetCatalog::indexFileName);
    EXPECT_TRUE(UIImage::named("Icon/X", bundle));
    EXPECT_EQ(AssetCatalog::lookupCount(), before + 2);
    // A new bundle for the same folder shares nothing with the first one: its index is looked for
    // again and is no longer there.
    EXPECT_EQ(UIColor::named("Color/Ink", Foundation::Bundle::atPath(folder.path())), std::nullopt);
}

// A catalogue of one good colour and image beside the entry under test.
std::shared_ptr<Foundation::Bundle> catalogue(const Testing::TemporaryDirectory& folder, const std::string& colors,
                                              const std::string& images) {
    // Both extra texts are pasted right after a good entry, so each must be empty or begin with a
    // comma. With colors set to `, "Color/Bad": {}` the object becomes {"Color/Good": ...,
    // "Color/Bad": {}}, and the braces added here close it.
    write(folder.path() / "x.svg", "<svg/>");
    write(folder.path() / AssetCatalog::indexFileName, R"({"colors": {"Color/Good": {"rgba": "#FFFFFF"})" + colors +
                                                           R"(}, "images": {"Icon/Good": {"file": "x.svg"})" + images +
                                                           "}}");
    return Foundation::Bundle::atPath(folder.path());
}

TEST(AssetCatalogEntries, aFieldOfTheWrongTypeOrFormLeavesOnlyItsEntryOutAndSaysWhy) {
    // A case sets either color or image and leaves the other null, and which one is set decides
    // the list and the message to check.
    struct Case {
        const char* color;  // the entry "Color/Bad", or none
        const char* image;  // the entry "Icon/Bad", or none
        const char* why;
    };
    for (const auto& c : std::vector<Case>{
             {"[]", nullptr, "it is not an object"},
             {"{}", nullptr, "it has no \"rgba\""},
             {R"({"rgba": 16777215})", nullptr, "\"rgba\" is not a colour"},
             {R"({"rgba": null})", nullptr, "\"rgba\" is not a colour"},
             {R"({"rgba": "#FFFFFG"})", nullptr, "\"rgba\" is not a colour"},
             {R"({"rgba": "FFFFFF"})", nullptr, "\"rgba\" is not a colour"},
             {R"({"rgba": "#FFFF"})", nullptr, "\"rgba\" is not a colour"},
             {R"({"rgba": "#FFFFFF", "dark": null})", nullptr, "\"dark\" is not a colour"},
             {R"({"rgba": "#FFFFFF", "dark": ["#000000"]})", nullptr, "\"dark\" is not a colour"},
             {nullptr, "\"x.svg\"", "it is not an object"},
             {nullptr, "{}", "it has no \"file\""},
             {nullptr, R"({"file": 7})", "\"file\" is not a text"},
             {nullptr, R"({"file": null})", "\"file\" is not a text"},
             {nullptr, R"({"file": ""})", "\"file\" is empty"},
             {nullptr, R"({"file": "gone.svg"})", "its file gone.svg is missing"},
             {nullptr, R"({"file": "x.svg", "size": "24"})", "\"size\" is not two numbers"},
             {nullptr, R"({"file": "x.svg", "size": [24]})", "\"size\" is not two numbers"},
             {nullptr, R"({"file": "x.svg", "size": [24, "24"]})", "\"size\" is not two numbers"},
             {nullptr, R"({"file": "x.svg", "size": [-1, 24]})", "\"size\" is not two numbers"},
             {nullptr, R"({"file": "x.svg", "template": 1})", "\"template\" is not true or false"},
             {nullptr, R"({"file": "x.svg", "template": "yes"})", "\"template\" is not true or false"},
             {nullptr, R"({"file": "x.svg", "template": null})", "\"template\" is not true or false"},
         }) {
        SCOPED_TRACE(c.color ? c.color : c.image);
        Testing::TemporaryDirectory folder;
        auto bundle = catalogue(folder, c.color ? std::string(R"(, "Color/Bad": )") + c.color : "",
                                c.image ? std::string(R"(, "Icon/Bad": )") + c.image : "");
        const AssetCatalog* catalog = nullptr;
        // Assigned through a pointer because a reference declared inside the macro's statement
        // could not be used after it. A bad entry must not make reading the catalogue throw.
        ASSERT_NO_THROW(catalog = &AssetCatalog::of(*bundle));
        // The good entries beside the bad one must survive, which shows that a fault in an entry
        // stays with that entry.
        EXPECT_TRUE(catalog->color("Color/Good"));
        EXPECT_TRUE(catalog->image("Icon/Good"));
        EXPECT_EQ(catalog->color("Color/Bad"), std::nullopt);
        EXPECT_EQ(catalog->image("Icon/Bad"), std::nullopt);
        auto why = c.color ? catalog->whyColorIsAbsent("Color/Bad") : catalog->whyImageIsAbsent("Icon/Bad");
        auto prefix = (folder.path() / AssetCatalog::indexFileName).string() + ": the entry \"" +
                      (c.color ? "Color/Bad" : "Icon/Bad") + "\" is left out: ";
        // Compares only the beginning, so the message may go on after the reason. The prefix names
        // the index file and the entry, so the reader knows where to look.
        EXPECT_TRUE(why.starts_with(prefix + c.why)) << why;
    }
}

TEST(AssetCatalogEntries, anIndexThatCannotBeUsedMakesEveryEntryAbsentAndSaysWhereAndWhy) {
    struct Case {
        // Null leaves the folder without an index, which is not the same as an index that is empty
        // or malformed.
        const char* index;  // none: no file
        const char* why;
    };
    // The second index breaks off in the middle of an entry. The parser's own text is passed on in
    // the message, and the comparison stops at the line number, ahead of any further detail from
    // the parser.
    for (const auto& c : std::vector<Case>{
             {nullptr, "the file is missing"},
             {R"({"colors": {"Color/Good": )",
              "it is not JSON: [json.exception.parse_error.101] parse error at line 1"},
             {"[]", "its root is not an object"},
             {R"({"colors": []})", "\"colors\" is not an object"},
         }) {
        SCOPED_TRACE(c.why);
        // A new folder for each case keeps one index from being found by the next.
        Testing::TemporaryDirectory folder;
        if (c.index) write(folder.path() / AssetCatalog::indexFileName, c.index);
        auto bundle = Foundation::Bundle::atPath(folder.path());
        const auto& catalog = AssetCatalog::of(*bundle);
        EXPECT_EQ(catalog.color("Color/Good"), std::nullopt);
        auto why = catalog.whyColorIsAbsent("Color/Good");
        EXPECT_TRUE(why.starts_with((folder.path() / AssetCatalog::indexFileName).string() + ": " + c.why)) << why;
    }
    Testing::TemporaryDirectory folder;
    // This index is well formed, so the reason is the missing name itself. The whole message is
    // compared here, not just its start.
    auto bundle = catalogue(folder, "", "");
    EXPECT_EQ(AssetCatalog::of(*bundle).whyImageIsAbsent("Icon/Other"),
              (folder.path() / AssetCatalog::indexFileName).string() + ": it has no image entry \"Icon/Other\"");
}

}  // namespace
