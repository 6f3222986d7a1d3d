/*
 * Checks the generated colour and icon constants against the asset catalogue shipped in the
 * library's bundle, and the way each kind is looked up. A hand-written table pairs each constant
 * with its catalogue name and is compared with the index file in both directions. Later tests
 * count catalogue lookups to show that a colour is held after its first read while an image is
 * fetched each time, and use small bundles made on the spot to show what a missing entry or a
 * broken index does. The lookup count and the held colours belong to the whole process, so tests
 * compare counts before and after and do not expect absolute numbers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "Platform/UIKit/Resources/AssetCatalog.hpp"
#include "SiltraKit/Sources/Siltra/Bundle+Siltra.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "SiltraKit/Tests/FixtureBundle.hpp"

namespace {

using namespace SiltraKit;
using UIKit::AssetCatalog;

// Every constant of the table with its catalogue name: a colour's object, or an icon's value.
struct Entry {
    // The full path in the catalogue, group included, exactly as the index file spells it.
    const char* name;
    // Null in icon rows, which is how the tests tell the two kinds apart. Keeping an address works
    // because the accessor returns a reference to one lasting object.
    const SiltraColor* color;
    // Empty in colour rows. It is read without a check wherever color is null, so a row with
    // neither would be undefined behaviour.
    std::optional<SiltraImageAsset> image;
};

const std::vector<Entry>& table() {
    // Built on the first call and shared from then on, so the accessors are not run during static
    // initialisation. A constant added to the library needs a row here, and one of the two totals
    // in the agreement test has to go up with it.
    static const std::vector<Entry> entries{
        {"Color/Background/base", &SiltraAsset::Color::Background::base(), {}},
        {"Color/Background/divider", &SiltraAsset::Color::Background::divider(), {}},
        {"Color/Background/drag_indicator", &SiltraAsset::Color::Background::dragIndicator(), {}},
        {"Color/Background/highlight", &SiltraAsset::Color::Background::highlight(), {}},
        {"Color/Background/important", &SiltraAsset::Color::Background::important(), {}},
        {"Color/Background/nav", &SiltraAsset::Color::Background::nav(), {}},
        {"Color/Background/overlay", &SiltraAsset::Color::Background::overlay(), {}},
        {"Color/Background/placeholder", &SiltraAsset::Color::Background::placeholder(), {}},
        {"Color/Background/primary", &SiltraAsset::Color::Background::primary(), {}},
        {"Color/Background/secondary", &SiltraAsset::Color::Background::secondary(), {}},
        {"Color/Background/sheet", &SiltraAsset::Color::Background::sheet(), {}},
        {"Color/Background/tertiary", &SiltraAsset::Color::Background::tertiary(), {}},
        {"Color/Content/btn_primary", &SiltraAsset::Color::Content::btnPrimary(), {}},
        {"Color/Content/btn_secondary", &SiltraAsset::Color::Content::btnSecondary(), {}},
        {"Color/Content/highlight", &SiltraAsset::Color::Content::highlight(), {}},
        {"Color/Content/important", &SiltraAsset::Color::Content::important(), {}},
        {"Color/Content/primary", &SiltraAsset::Color::Content::primary(), {}},
        {"Color/Content/secondary", &SiltraAsset::Color::Content::secondary(), {}},
        {"Color/Content/tertiary", &SiltraAsset::Color::Content::tertiary(), {}},
        {"Color/Paint/blue", &SiltraAsset::Color::Paint::blue(), {}},
        {"Color/Paint/blue_b3", &SiltraAsset::Color::Paint::blueB3(), {}},
        {"Color/Paint/blue_b9", &SiltraAsset::Color::Paint::blueB9(), {}},
        {"Color/Paint/brown", &SiltraAsset::Color::Paint::brown(), {}},
        {"Color/Paint/brown_b3", &SiltraAsset::Color::Paint::brownB3(), {}},
        {"Color/Paint/brown_b9", &SiltraAsset::Color::Paint::brownB9(), {}},
        {"Color/Paint/green", &SiltraAsset::Color::Paint::green(), {}},
        {"Color/Paint/green_b3", &SiltraAsset::Color::Paint::greenB3(), {}},
        {"Color/Paint/green_b9", &SiltraAsset::Color::Paint::greenB9(), {}},
        {"Color/Paint/magenta", &SiltraAsset::Color::Paint::magenta(), {}},
        {"Color/Paint/magenta_b3", &SiltraAsset::Color::Paint::magentaB3(), {}},
        {"Color/Paint/magenta_b9", &SiltraAsset::Color::Paint::magentaB9(), {}},
        {"Color/Paint/orange", &SiltraAsset::Color::Paint::orange(), {}},
        {"Color/Paint/orange_b3", &SiltraAsset::Color::Paint::orangeB3(), {}},
        {"Color/Paint/orange_b9", &SiltraAsset::Color::Paint::orangeB9(), {}},
        {"Color/Paint/purple", &SiltraAsset::Color::Paint::purple(), {}},
        {"Color/Paint/purple_b3", &SiltraAsset::Color::Paint::purpleB3(), {}},
        {"Color/Paint/purple_b9", &SiltraAsset::Color::Paint::purpleB9(), {}},
        {"Color/Paint/red", &SiltraAsset::Color::Paint::red(), {}},
        {"Color/Paint/red_b3", &SiltraAsset::Color::Paint::redB3(), {}},
        {"Color/Paint/red_b9", &SiltraAsset::Color::Paint::redB9(), {}},
        {"Color/Paint/silver", &SiltraAsset::Color::Paint::silver(), {}},
        {"Color/Paint/silver_b3", &SiltraAsset::Color::Paint::silverB3(), {}},
        {"Color/Paint/silver_b9", &SiltraAsset::Color::Paint::silverB9(), {}},
        {"Color/Paint/teal", &SiltraAsset::Color::Paint::teal(), {}},
        {"Color/Paint/teal_b3", &SiltraAsset::Color::Paint::tealB3(), {}},
        {"Color/Paint/teal_b9", &SiltraAsset::Color::Paint::tealB9(), {}},
        {"Color/Paint/yellow", &SiltraAsset::Color::Paint::yellow(), {}},
        {"Color/Paint/yellow_b3", &SiltraAsset::Color::Paint::yellowB3(), {}},
        {"Color/Paint/yellow_b9", &SiltraAsset::Color::Paint::yellowB9(), {}},
        {"Icon/Arrow Down 16", nullptr, SiltraAsset::Icon::arrowDown16()},
        {"Icon/Arrow Down", nullptr, SiltraAsset::Icon::arrowDown()},
        {"Icon/Arrow Left 16", nullptr, SiltraAsset::Icon::arrowLeft16()},
        {"Icon/Arrow Left", nullptr, SiltraAsset::Icon::arrowLeft()},
        {"Icon/Arrow Right 16", nullptr, SiltraAsset::Icon::arrowRight16()},
        {"Icon/Arrow Right", nullptr, SiltraAsset::Icon::arrowRight()},
        {"Icon/Arrow Up 16", nullptr, SiltraAsset::Icon::arrowUp16()},
        {"Icon/Arrow Up", nullptr, SiltraAsset::Icon::arrowUp()},
        {"Icon/Asterisk 32", nullptr, SiltraAsset::Icon::asterisk32()},
        {"Icon/Avatar", nullptr, SiltraAsset::Icon::avatar()},
        {"Icon/Bell", nullptr, SiltraAsset::Icon::bell()},
        {"Icon/Calendar", nullptr, SiltraAsset::Icon::calendar()},
        {"Icon/Camera", nullptr, SiltraAsset::Icon::camera()},
        {"Icon/Caret Down 12", nullptr, SiltraAsset::Icon::caretDown12()},
        {"Icon/Cart Close", nullptr, SiltraAsset::Icon::cartClose()},
        {"Icon/Cart Open", nullptr, SiltraAsset::Icon::cartOpen()},
        {"Icon/Check Bold", nullptr, SiltraAsset::Icon::checkBold()},
        {"Icon/Check Small", nullptr, SiltraAsset::Icon::checkSmall()},
        {"Icon/Check", nullptr, SiltraAsset::Icon::check()},
        {"Icon/Cog", nullptr, SiltraAsset::Icon::cog()},
        {"Icon/Connect", nullptr, SiltraAsset::Icon::connect()},
        {"Icon/Contacts", nullptr, SiltraAsset::Icon::contacts()},
        {"Icon/Conversations", nullptr, SiltraAsset::Icon::conversations()},
        {"Icon/Coupon", nullptr, SiltraAsset::Icon::coupon()},
        {"Icon/Delete 32", nullptr, SiltraAsset::Icon::delete32()},
        {"Icon/Disconnect", nullptr, SiltraAsset::Icon::disconnect()},
        {"Icon/Domain-selected", nullptr, SiltraAsset::Icon::domainSelected()},
        {"Icon/Domain", nullptr, SiltraAsset::Icon::domain()},
        {"Icon/Envelope Fill", nullptr, SiltraAsset::Icon::envelopeFill()},
        {"Icon/Envelope", nullptr, SiltraAsset::Icon::envelope()},
        {"Icon/Eye Closed", nullptr, SiltraAsset::Icon::eyeClosed()},
        {"Icon/Eye", nullptr, SiltraAsset::Icon::eye()},
        {"Icon/Filter Active", nullptr, SiltraAsset::Icon::filterActive()},
        {"Icon/Filter", nullptr, SiltraAsset::Icon::filter()},
        {"Icon/Gallery", nullptr, SiltraAsset::Icon::gallery()},
        {"Icon/Hash 32", nullptr, SiltraAsset::Icon::hash32()},
        {"Icon/List", nullptr, SiltraAsset::Icon::list()},
        {"Icon/Magnifying Glass 20", nullptr, SiltraAsset::Icon::magnifyingGlass20()},
        {"Icon/Magnifying Glass", nullptr, SiltraAsset::Icon::magnifyingGlass()},
        {"Icon/Mention", nullptr, SiltraAsset::Icon::mention()},
        {"Icon/Message Fill", nullptr, SiltraAsset::Icon::messageFill()},
        {"Icon/Message", nullptr, SiltraAsset::Icon::message()},
        {"Icon/Mic Mute", nullptr, SiltraAsset::Icon::micMute()},
        {"Icon/Mic", nullptr, SiltraAsset::Icon::mic()},
        {"Icon/Minus 16", nullptr, SiltraAsset::Icon::minus16()},
        {"Icon/Minus Square", nullptr, SiltraAsset::Icon::minusSquare()},
        {"Icon/Minus", nullptr, SiltraAsset::Icon::minus()},
        {"Icon/More", nullptr, SiltraAsset::Icon::more()},
        {"Icon/Numpad", nullptr, SiltraAsset::Icon::numpad()},
        {"Icon/Paper Clip", nullptr, SiltraAsset::Icon::paperClip()},
        {"Icon/Pause", nullptr, SiltraAsset::Icon::pause()},
        {"Icon/Payments-selected", nullptr, SiltraAsset::Icon::paymentsSelected()},
        {"Icon/Payments", nullptr, SiltraAsset::Icon::payments()},
        {"Icon/Pen Line", nullptr, SiltraAsset::Icon::penLine()},
        {"Icon/Pen Paper", nullptr, SiltraAsset::Icon::penPaper()},
        {"Icon/Person Cicle Fill", nullptr, SiltraAsset::Icon::personCicleFill()},
        {"Icon/Person Circle", nullptr, SiltraAsset::Icon::personCircle()},
        {"Icon/Person Fill", nullptr, SiltraAsset::Icon::personFill()},
        {"Icon/Person", nullptr, SiltraAsset::Icon::person()},
        {"Icon/Phone Fill", nullptr, SiltraAsset::Icon::phoneFill()},
        {"Icon/Phone", nullptr, SiltraAsset::Icon::phone()},
        {"Icon/Photo Square", nullptr, SiltraAsset::Icon::photoSquare()},
        {"Icon/Photo", nullptr, SiltraAsset::Icon::photo()},
        {"Icon/Play Circle", nullptr, SiltraAsset::Icon::playCircle()},
        {"Icon/Play", nullptr, SiltraAsset::Icon::play()},
        {"Icon/Plus 16", nullptr, SiltraAsset::Icon::plus16()},
        {"Icon/Plus Square", nullptr, SiltraAsset::Icon::plusSquare()},
        {"Icon/Plus", nullptr, SiltraAsset::Icon::plus()},
        {"Icon/Preview", nullptr, SiltraAsset::Icon::preview()},
        {"Icon/Renew", nullptr, SiltraAsset::Icon::renew()},
        {"Icon/Share Android", nullptr, SiltraAsset::Icon::shareAndroid()},
        {"Icon/Share iOS", nullptr, SiltraAsset::Icon::shareIOS()},
        {"Icon/Shopping Bag", nullptr, SiltraAsset::Icon::shoppingBag()},
        {"Icon/Site Manager", nullptr, SiltraAsset::Icon::siteManager()},
        {"Icon/Site Switcher", nullptr, SiltraAsset::Icon::siteSwitcher()},
        {"Icon/Slash Circle", nullptr, SiltraAsset::Icon::slashCircle()},
        {"Icon/Social", nullptr, SiltraAsset::Icon::social()},
        {"Icon/Speaker Fill", nullptr, SiltraAsset::Icon::speakerFill()},
        {"Icon/Speaker", nullptr, SiltraAsset::Icon::speaker()},
        {"Icon/Spinner", nullptr, SiltraAsset::Icon::spinner()},
        {"Icon/Star", nullptr, SiltraAsset::Icon::star()},
        {"Icon/Store", nullptr, SiltraAsset::Icon::store()},
        {"Icon/Trash Can", nullptr, SiltraAsset::Icon::trashCan()},
        {"Icon/Video", nullptr, SiltraAsset::Icon::video()},
        {"Icon/Voicemail", nullptr, SiltraAsset::Icon::voicemail()},
        {"Icon/Website-selected", nullptr, SiltraAsset::Icon::websiteSelected()},
        {"Icon/Website", nullptr, SiltraAsset::Icon::website()},
        {"Icon/X Bold", nullptr, SiltraAsset::Icon::xBold()},
        {"Icon/X Circle Fill 20", nullptr, SiltraAsset::Icon::xCircleFill20()},
        {"Icon/X", nullptr, SiltraAsset::Icon::x()},
    };
    return entries;
}

// Reads the index with a plain JSON parser and not through AssetCatalog, so the comparison does
// not depend on the code under test. If the file cannot be opened, the parser meets empty input
// and throws, which fails the test.
nlohmann::json shippedIndex() {
    std::ifstream in(std::filesystem::path(siltraBundle()->bundlePath()) / AssetCatalog::indexFileName);
    return nlohmann::json::parse(in);
}

TEST(SiltraAsset, theTableAndTheShippedCatalogueAgreeOneForOne) {
    auto index = shippedIndex();
    // Names are gathered per kind, so an entry listed as a colour in the table but as an image in
    // the catalogue shows up as a difference in both sets.
    std::set<std::string> colors, images;
    for (const auto& entry : table()) {
        if (entry.color) {
            EXPECT_EQ(entry.color->name(), entry.name);
            // A matching name is not enough: the entry must also resolve to a colour, so a value
            // the catalogue cannot read fails here under its name.
            EXPECT_TRUE(colorFromAsset(*entry.color)) << entry.name;
            colors.insert(entry.name);
        } else {
            EXPECT_EQ(entry.image->name(), entry.name);
            EXPECT_TRUE(imageFromAsset(*entry.image)) << entry.name;
            images.insert(entry.name);
        }
    }
    std::set<std::string> indexColors, indexImages;
    // A missing "colors" section gives an empty set and no exception: indexing a JSON object that
    // is not const adds a null member, and looping over null visits nothing. The comparison below
    // then fails and lists the names.
    for (const auto& [name, value] : index["colors"].items()) indexColors.insert(name);
    for (const auto& [name, value] : index["images"].items()) indexImages.insert(name);
    // Equality of the sets catches both a constant without an entry and an entry without a
    // constant.
    EXPECT_EQ(colors, indexColors);
    EXPECT_EQ(images, indexImages);
    // The sets could still agree if an entry vanished from both sides, so the totals are pinned
    // too. For colours that is 12 backgrounds, 7 contents and 30 paints, the last being ten hues
    // with three shades each. A row listed twice does not raise a total, since a set keeps one
    // copy.
    EXPECT_EQ(colors.size(), 49u);
    EXPECT_EQ(images.size(), 90u);
}

TEST(SiltraAsset, accessorNamesFollowTheLastComponent) {
    struct Case {
        std::string name, accessor;
    };
    // Two calls must give the same address: the accessor returns one shared object and not a new
    // one each time.
    EXPECT_EQ(&SiltraAsset::Color::Background::dragIndicator(), &SiltraAsset::Color::Background::dragIndicator());
    // An accessor is the last part of the path with separators dropped, the first word in lower
    // case and each later word's first letter raised: "X Circle Fill 20" gives xCircleFill20, and
    // "Share iOS" gives shareIOS. The spelling of the catalogue is kept, as in personCicleFill.
    // The minus rows guard against names with a common start being swapped.
    for (const auto& [image, name] : std::vector<std::pair<SiltraImageAsset, std::string>>{
             {SiltraAsset::Icon::x(), "Icon/X"},
             {SiltraAsset::Icon::xBold(), "Icon/X Bold"},
             {SiltraAsset::Icon::xCircleFill20(), "Icon/X Circle Fill 20"},
             {SiltraAsset::Icon::shareIOS(), "Icon/Share iOS"},
             {SiltraAsset::Icon::websiteSelected(), "Icon/Website-selected"},
             {SiltraAsset::Icon::domainSelected(), "Icon/Domain-selected"},
             {SiltraAsset::Icon::personCicleFill(), "Icon/Person Cicle Fill"},
             {SiltraAsset::Icon::minus16(), "Icon/Minus 16"},
             {SiltraAsset::Icon::minusSquare(), "Icon/Minus Square"},
             {SiltraAsset::Icon::minus(), "Icon/Minus"},
             {SiltraAsset::Icon::arrowDown16(), "Icon/Arrow Down 16"},
         })
        EXPECT_EQ(image.name(), name);
    // Underscores are separators as well: in yellow_b9 the part after the underscore becomes B9.
    EXPECT_EQ(SiltraAsset::Color::Paint::yellowB9().name(), "Color/Paint/yellow_b9");
    EXPECT_EQ(SiltraAsset::Color::Paint::blueB3().name(), "Color/Paint/blue_b3");
    EXPECT_EQ(SiltraAsset::Color::Content::btnPrimary().name(), "Color/Content/btn_primary");
}

TEST(SiltraAsset, theLibrarysBundleIsOneObjectBesideTheLibrary) {
    // The free function and the generated table must hand out the same bundle, or the constants
    // and other code could read different catalogues.
    EXPECT_EQ(siltraBundle(), AssetTable::bundle());
    EXPECT_EQ(siltraBundle()->bundleIdentifier(), "com.orvane.SiltraKit");
    // The running program has a main bundle of its own, so a lookup there would miss the library's
    // assets.
    EXPECT_NE(siltraBundle(), Foundation::Bundle::main());
}

TEST(SiltraColor, isOneObjectWhoseColourIsLookedUpOnce) {
    auto& base = SiltraAsset::Color::Background::base();
    EXPECT_EQ(&base, &SiltraAsset::Color::Background::base());
    // Bound as a reference, so the address can be compared below. This read may do the one lookup,
    // or find the colour already held from an earlier test, which is why the count is taken after
    // it.
    const auto& first = base.color();
    auto lookups = AssetCatalog::lookupCount();
    // The same address means that the held colour is returned and not an equal copy.
    EXPECT_EQ(&base.color(), &first);
    EXPECT_EQ(AssetCatalog::lookupCount(), lookups);
    // Placed after the count check, so a lookup made here cannot disturb it.
    EXPECT_EQ(first, colorFromAsset(base));
}

TEST(SiltraImageAsset, looksTheImageUpOnEveryRead) {
    auto eye = SiltraAsset::Icon::eye();
    EXPECT_EQ(eye.name(), "Icon/Eye");
    // Taken after the name check and just before the reads that are counted.
    auto lookups = AssetCatalog::lookupCount();
    EXPECT_EQ(eye.image().name(), "Icon/Eye");
    // Holds two reads, one through a new constant and one through the old. With the read above
    // that makes three lookups, so nothing is held between reads, not even for the same constant.
    EXPECT_EQ(SiltraAsset::Icon::eye().image(), eye.image());
    EXPECT_EQ(AssetCatalog::lookupCount(), lookups + 3);
}

TEST(SiltraAsset, aCatalogueWithoutTheEntryGivesNothingToTheOptionalLookups) {
    SiltraKitTesting::FixtureBundle host;
    // A well-formed catalogue with one colour and one icon, so the lookups below fail for want of
    // the entry and not because the index cannot be read.
    host.file("Icons/s.svg", "<svg/>")
        .file(
            AssetCatalog::indexFileName,
            R"({"colors": {"Color/Paint/blue": {"rgba": "#0000FF"}}, "images": {"Icon/Eye": {"file": "Icons/s.svg"}}})");
    // The library's own catalogue does have teal and the spinner, so an empty result also shows
    // that a lookup in a given bundle does not fall back to the library's.
    EXPECT_EQ(colorFromAsset(SiltraAsset::Color::Paint::teal(), host.bundle()), std::nullopt);
    EXPECT_EQ(imageFromAsset(SiltraAsset::Icon::spinner(), host.bundle()), std::nullopt);
    // The counterpart to the two checks above: the same bundle does give an image for the entry it
    // has.
    EXPECT_TRUE(imageFromAsset(SiltraAsset::Icon::eye(), host.bundle()));
}

TEST(SiltraColor, aLookupInAnotherBundleGivesAFreshColourAndLeavesTheSharedOneAlone) {
    SiltraKitTesting::FixtureBundle host;
    // Uses the name of a colour that the library ships too, but with another value, so the result
    // tells which catalogue was read.
    host.file(AssetCatalog::indexFileName, R"({"colors": {"Color/Paint/magenta_b9": {"rgba": "#123456"}}})");
    auto& magenta = SiltraAsset::Color::Paint::magentaB9();  // a colour no view of the library reads
    // The expected colour worked out by hand from "#123456": 0x12 is 18, and 18 / 255 is about
    // 0.071 for red; green is 52 / 255, blue 86 / 255, and alpha is full.
    auto hosts = UIKit::UIColor(0x12 / 255.0, 0x34 / 255.0, 0x56 / 255.0, 1);
    // The host's bundle is read before the shared colour on purpose: if this result were stored in
    // the constant, the next line would get the host's colour back.
    EXPECT_EQ(magenta.color(host.bundle()), hosts);
    EXPECT_EQ(magenta.color(), colorFromAsset(magenta));
    // Makes sure that the two catalogues really differ here; with equal values the checks around
    // it would prove nothing.
    EXPECT_NE(magenta.color(), hosts);
    // Asked again now that the shared colour is held, to show that the held one does not stand in
    // for another bundle's.
    EXPECT_EQ(magenta.color(host.bundle()), hosts);
    // By now the shared colour has been read, so neither side of the next comparison has a reason
    // to go to the catalogue.
    auto lookups = AssetCatalog::lookupCount();
    EXPECT_EQ(magenta.color(siltraBundle()), magenta.color());  // the library's own: the shared colour
    EXPECT_EQ(AssetCatalog::lookupCount(), lookups);
}

// The suite's name ends in DeathTest so that GoogleTest runs it ahead of the other suites. Each
// statement given to EXPECT_DEATH runs in a child process, which must end with a failure and print
// text matching the pattern, while the test itself goes on.
TEST(SiltraAssetDeathTest, readingAMissingEntryStopsTheProcessSayingWhereAndWhy) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: no colour held yet
    SiltraKitTesting::FixtureBundle empty, broken;
    // Valid JSON without any sections, so the reason given must be the missing entry.
    empty.file(AssetCatalog::indexFileName, "{}");
    // Opens three braces and closes one. The teal entry itself is complete, but the index as a
    // whole cannot be parsed.
    broken.file(AssetCatalog::indexFileName, R"({"colors": {"Color/Paint/teal": {"rgba": "#00FFFF"})");
    // The pattern is a regular expression, so the literal dots and brackets are escaped, with the
    // backslash doubled for the C++ string. The folder is left open as .* because it depends on
    // where the bundle was made.
    EXPECT_DEATH(SiltraAsset::Color::Paint::teal().color(empty.bundle()),
                 "Unable to load color asset named Color/Paint/teal\\. \\(.*/Assets\\.catalog\\.json: it has no "
                 "color entry \"Color/Paint/teal\"\\)");
    // The image path must stop the process in the same way, with its own wording for the kind of
    // asset and of entry.
    EXPECT_DEATH(SiltraAsset::Icon::spinner().image(empty.bundle()),
                 "Unable to load image asset named Icon/Spinner\\. \\(.*/Assets\\.catalog\\.json: it has no "
                 "image entry \"Icon/Spinner\"\\)");
    // The same colour as in the first case, but the message must blame the unreadable index and
    // not a missing entry. Its end is left open, so the parser's exact wording and position do not
    // matter.
    EXPECT_DEATH(SiltraAsset::Color::Paint::teal().color(broken.bundle()),
                 "Unable to load color asset named Color/Paint/teal\\. \\(.*/Assets\\.catalog\\.json: it is not "
                 "JSON: .*parse error");
}

}  // namespace
