/*
 * Defines the accessors that turn catalogue names into colour and image values. Each accessor
 * holds a function-local static, so its value is made on the first call, through the two factory
 * methods of the table, and reused afterwards. Colours are handed out as references to one lasting
 * object, images as copies of the cached value. The string literals are the link to the asset
 * catalogue: the compiler cannot check them, so a renamed catalogue entry needs its literal
 * changed here too.
 */
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"

namespace SiltraKit {
namespace {

// Serves only as the type argument that identifies this library when the bundle is looked up. It
// is never instantiated, and the unnamed namespace keeps it from clashing with a token of the same
// name elsewhere.
class BundleToken {};

}  // namespace

const std::shared_ptr<Foundation::Bundle>& AssetTable::bundle() {
    // The lookup runs once, on the first call. The static owns a share of the bundle, which is why
    // a reference to it can be returned.
    static const auto bundle = Foundation::Bundle::forClass<BundleToken>();
    return bundle;
}

// Each call allocates a new colour, even for a name used before. That a colour is one shared
// object therefore rests on the accessors below, which call this once each and keep the reference.
// Code that called it repeatedly would add an object each time.
SiltraColor& AssetTable::color(const char* name) {
    return *new SiltraColor(name);  // lives for the process
}

// Returns a plain value and keeps nothing; caching is left to the icon accessors.
SiltraImageAsset AssetTable::image(const char* name) {
    return SiltraImageAsset(name);
}

namespace SiltraAsset::Color::Background {

// The pattern for every colour accessor: the static is a reference, so the factory runs only on
// the first call and later calls return the same object. The language makes this first
// initialisation thread-safe. As only a reference is static, no destructor runs for the colour at
// exit, and it can still be read while other statics are being destroyed.
SiltraColor& base() {
    static SiltraColor& value = AssetTable::color("Color/Background/base");
    return value;
}

SiltraColor& divider() {
    static SiltraColor& value = AssetTable::color("Color/Background/divider");
    return value;
}

// Underscores in a catalogue name become camel case in the function name: the last component
// drag_indicator is read through dragIndicator. The literal has to keep the underscore.
SiltraColor& dragIndicator() {
    static SiltraColor& value = AssetTable::color("Color/Background/drag_indicator");
    return value;
}

// Content has a highlight too. The two come from different catalogue paths and are separate
// objects, so the namespace at the call site decides which one is used.
SiltraColor& highlight() {
    static SiltraColor& value = AssetTable::color("Color/Background/highlight");
    return value;
}

SiltraColor& important() {
    static SiltraColor& value = AssetTable::color("Color/Background/important");
    return value;
}

SiltraColor& nav() {
    static SiltraColor& value = AssetTable::color("Color/Background/nav");
    return value;
}

SiltraColor& overlay() {
    static SiltraColor& value = AssetTable::color("Color/Background/overlay");
    return value;
}

SiltraColor& placeholder() {
    static SiltraColor& value = AssetTable::color("Color/Background/placeholder");
    return value;
}

// Primary, secondary and tertiary each exist under both Background and Content. A using-directive
// for both namespaces would make the bare names ambiguous, so qualify them.
SiltraColor& primary() {
    static SiltraColor& value = AssetTable::color("Color/Background/primary");
    return value;
}

SiltraColor& secondary() {
    static SiltraColor& value = AssetTable::color("Color/Background/secondary");
    return value;
}

SiltraColor& sheet() {
    static SiltraColor& value = AssetTable::color("Color/Background/sheet");
    return value;
}

// Not the colour of the form rows' lines, which is the tertiary of Content; changing this literal
// leaves those lines alone.
SiltraColor& tertiary() {
    static SiltraColor& value = AssetTable::color("Color/Background/tertiary");
    return value;
}

}  // namespace SiltraAsset::Color::Background

namespace SiltraAsset::Color::Content {

// The btn prefix is part of the catalogue name and keeps this entry apart from the plain primary
// of the same group. The two are independent, so a change to one does not follow in the other.
SiltraColor& btnPrimary() {
    static SiltraColor& value = AssetTable::color("Color/Content/btn_primary");
    return value;
}

SiltraColor& btnSecondary() {
    static SiltraColor& value = AssetTable::color("Color/Content/btn_secondary");
    return value;
}

SiltraColor& highlight() {
    static SiltraColor& value = AssetTable::color("Color/Content/highlight");
    return value;
}

// Reads its own entry under Color/Content; it is not derived from the Background colour of the
// same name.
SiltraColor& important() {
    static SiltraColor& value = AssetTable::color("Color/Content/important");
    return value;
}

SiltraColor& primary() {
    static SiltraColor& value = AssetTable::color("Color/Content/primary");
    return value;
}

SiltraColor& secondary() {
    static SiltraColor& value = AssetTable::color("Color/Content/secondary");
    return value;
}

// The switch row paints its border view with this colour and the text area row draws its bottom
// edge with it, so a different entry here changes the line of both rows together.
SiltraColor& tertiary() {
    static SiltraColor& value = AssetTable::color("Color/Content/tertiary");
    return value;
}

}  // namespace SiltraAsset::Color::Content

namespace SiltraAsset::Color::Paint {

// Paint is regular: ten hues, each with a plain entry, a b3 entry and a b9 entry, which gives 30
// accessors. A new hue needs all three to keep the pattern.
SiltraColor& blue() {
    static SiltraColor& value = AssetTable::color("Color/Paint/blue");
    return value;
}

// The suffix is part of the catalogue name, so blue_b3 is a separate entry looked up by its own
// string. Nothing here computes it from blue, and changing the plain hue leaves it as it was.
SiltraColor& blueB3() {
    static SiltraColor& value = AssetTable::color("Color/Paint/blue_b3");
    return value;
}

SiltraColor& blueB9() {
    static SiltraColor& value = AssetTable::color("Color/Paint/blue_b9");
    return value;
}

SiltraColor& brown() {
    static SiltraColor& value = AssetTable::color("Color/Paint/brown");
    return value;
}

SiltraColor& brownB3() {
    static SiltraColor& value = AssetTable::color("Color/Paint/brown_b3");
    return value;
}

SiltraColor& brownB9() {
    static SiltraColor& value = AssetTable::color("Color/Paint/brown_b9");
    return value;
}

// Hues are named directly here, while Background and Content name their colours mostly by role.
// Code that picks a Paint colour is therefore tied to the hue and not to a role whose colour may
// change.
SiltraColor& green() {
    static SiltraColor& value = AssetTable::color("Color/Paint/green");
    return value;
}

SiltraColor& greenB3() {
    static SiltraColor& value = AssetTable::color("Color/Paint/green_b3");
    return value;
}

SiltraColor& greenB9() {
    static SiltraColor& value = AssetTable::color("Color/Paint/green_b9");
    return value;
}

SiltraColor& magenta() {
    static SiltraColor& value = AssetTable::color("Color/Paint/magenta");
    return value;
}

SiltraColor& magentaB3() {
    static SiltraColor& value = AssetTable::color("Color/Paint/magenta_b3");
    return value;
}

SiltraColor& magentaB9() {
    static SiltraColor& value = AssetTable::color("Color/Paint/magenta_b9");
    return value;
}

SiltraColor& orange() {
    static SiltraColor& value = AssetTable::color("Color/Paint/orange");
    return value;
}

SiltraColor& orangeB3() {
    static SiltraColor& value = AssetTable::color("Color/Paint/orange_b3");
    return value;
}

SiltraColor& orangeB9() {
    static SiltraColor& value = AssetTable::color("Color/Paint/orange_b9");
    return value;
}

// When copying an accessor to add a hue, change the function name and the literal together. A
// literal left over from the copied one still compiles and gives the wrong colour.
SiltraColor& purple() {
    static SiltraColor& value = AssetTable::color("Color/Paint/purple");
    return value;
}

SiltraColor& purpleB3() {
    static SiltraColor& value = AssetTable::color("Color/Paint/purple_b3");
    return value;
}

SiltraColor& purpleB9() {
    static SiltraColor& value = AssetTable::color("Color/Paint/purple_b9");
    return value;
}

SiltraColor& red() {
    static SiltraColor& value = AssetTable::color("Color/Paint/red");
    return value;
}

SiltraColor& redB3() {
    static SiltraColor& value = AssetTable::color("Color/Paint/red_b3");
    return value;
}

SiltraColor& redB9() {
    static SiltraColor& value = AssetTable::color("Color/Paint/red_b9");
    return value;
}

// The reference is not const, so callers share one mutable object: whatever a caller changes
// through it is seen by every other user of that colour.
SiltraColor& silver() {
    static SiltraColor& value = AssetTable::color("Color/Paint/silver");
    return value;
}

SiltraColor& silverB3() {
    static SiltraColor& value = AssetTable::color("Color/Paint/silver_b3");
    return value;
}

SiltraColor& silverB9() {
    static SiltraColor& value = AssetTable::color("Color/Paint/silver_b9");
    return value;
}

SiltraColor& teal() {
    static SiltraColor& value = AssetTable::color("Color/Paint/teal");
    return value;
}

SiltraColor& tealB3() {
    static SiltraColor& value = AssetTable::color("Color/Paint/teal_b3");
    return value;
}

SiltraColor& tealB9() {
    static SiltraColor& value = AssetTable::color("Color/Paint/teal_b9");
    return value;
}

SiltraColor& yellow() {
    static SiltraColor& value = AssetTable::color("Color/Paint/yellow");
    return value;
}

SiltraColor& yellowB3() {
    static SiltraColor& value = AssetTable::color("Color/Paint/yellow_b3");
    return value;
}

// Last of the 30 Paint accessors. They do not depend on each other, so they can be first called in
// any order.
SiltraColor& yellowB9() {
    static SiltraColor& value = AssetTable::color("Color/Paint/yellow_b9");
    return value;
}

}  // namespace SiltraAsset::Color::Paint

namespace SiltraAsset::Icon {

// The pattern for every icon accessor: the asset is made once and kept in a const static, and the
// return statement copies it. Callers own their copy, so assigning to it cannot replace the cached
// one. In the function name the spaces go and the first letter is lower case: Arrow Down 16
// becomes arrowDown16.
SiltraImageAsset arrowDown16() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Arrow Down 16");
    return value;
}

// A catalogue entry of its own beside the one with 16 in its name. Neither is made from the other,
// so a change of artwork has to be made in both entries.
SiltraImageAsset arrowDown() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Arrow Down");
    return value;
}

SiltraImageAsset arrowLeft16() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Arrow Left 16");
    return value;
}

SiltraImageAsset arrowLeft() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Arrow Left");
    return value;
}

SiltraImageAsset arrowRight16() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Arrow Right 16");
    return value;
}

SiltraImageAsset arrowRight() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Arrow Right");
    return value;
}

SiltraImageAsset arrowUp16() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Arrow Up 16");
    return value;
}

SiltraImageAsset arrowUp() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Arrow Up");
    return value;
}

// The number belongs to the entry's name, and this icon has no accessor without it. Dropping the
// 32 from the literal would ask for a different entry.
SiltraImageAsset asterisk32() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Asterisk 32");
    return value;
}

SiltraImageAsset avatar() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Avatar");
    return value;
}

SiltraImageAsset bell() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Bell");
    return value;
}

SiltraImageAsset calendar() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Calendar");
    return value;
}

SiltraImageAsset camera() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Camera");
    return value;
}

// Like the asterisk, this icon is offered only under its numbered name; there is no plain
// caretDown to fall back on.
SiltraImageAsset caretDown12() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Caret Down 12");
    return value;
}

SiltraImageAsset cartClose() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Cart Close");
    return value;
}

SiltraImageAsset cartOpen() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Cart Open");
    return value;
}

// Check Bold, Check Small and Check are three independent entries. The bold and small ones are
// chosen by calling another accessor, not by passing an option.
SiltraImageAsset checkBold() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Check Bold");
    return value;
}

SiltraImageAsset checkSmall() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Check Small");
    return value;
}

SiltraImageAsset check() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Check");
    return value;
}

SiltraImageAsset cog() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Cog");
    return value;
}

SiltraImageAsset connect() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Connect");
    return value;
}

SiltraImageAsset contacts() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Contacts");
    return value;
}

SiltraImageAsset conversations() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Conversations");
    return value;
}

SiltraImageAsset coupon() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Coupon");
    return value;
}

SiltraImageAsset delete32() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Delete 32");
    return value;
}

SiltraImageAsset disconnect() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Disconnect");
    return value;
}

// The catalogue joins this suffix with a hyphen, not a space, and so do the selected forms of
// Payments and Website. The function name drops the hyphen, so the difference shows only in the
// literal; a space there would name another entry.
SiltraImageAsset domainSelected() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Domain-selected");
    return value;
}

SiltraImageAsset domain() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Domain");
    return value;
}

// The filled form is a separate image, not a rendering mode of the plain envelope.
SiltraImageAsset envelopeFill() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Envelope Fill");
    return value;
}

SiltraImageAsset envelope() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Envelope");
    return value;
}

SiltraImageAsset eyeClosed() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Eye Closed");
    return value;
}

SiltraImageAsset eye() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Eye");
    return value;
}

// The active form has its own accessor. The table holds no state, so a view that shows whether a
// filter is on must choose between the two itself.
SiltraImageAsset filterActive() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Filter Active");
    return value;
}

SiltraImageAsset filter() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Filter");
    return value;
}

SiltraImageAsset gallery() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Gallery");
    return value;
}

SiltraImageAsset hash32() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Hash 32");
    return value;
}

SiltraImageAsset list() {
    static const SiltraImageAsset value = AssetTable::image("Icon/List");
    return value;
}

// Two magnifying glasses are offered, this one and the unnumbered one below; the name alone tells
// them apart.
SiltraImageAsset magnifyingGlass20() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Magnifying Glass 20");
    return value;
}

SiltraImageAsset magnifyingGlass() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Magnifying Glass");
    return value;
}

SiltraImageAsset mention() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Mention");
    return value;
}

SiltraImageAsset messageFill() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Message Fill");
    return value;
}

SiltraImageAsset message() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Message");
    return value;
}

SiltraImageAsset micMute() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Mic Mute");
    return value;
}

SiltraImageAsset mic() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Mic");
    return value;
}

// Minus comes as three entries, with 16, with Square and plain, and Plus has the same three. A
// control that pairs the two signs should take the same form of each.
SiltraImageAsset minus16() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Minus 16");
    return value;
}

SiltraImageAsset minusSquare() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Minus Square");
    return value;
}

SiltraImageAsset minus() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Minus");
    return value;
}

SiltraImageAsset more() {
    static const SiltraImageAsset value = AssetTable::image("Icon/More");
    return value;
}

SiltraImageAsset numpad() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Numpad");
    return value;
}

SiltraImageAsset paperClip() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Paper Clip");
    return value;
}

SiltraImageAsset pause() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Pause");
    return value;
}

// The selected and plain forms are fetched separately, so whoever displays the item swaps the
// images when its selection changes.
SiltraImageAsset paymentsSelected() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Payments-selected");
    return value;
}

SiltraImageAsset payments() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Payments");
    return value;
}

SiltraImageAsset penLine() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Pen Line");
    return value;
}

SiltraImageAsset penPaper() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Pen Paper");
    return value;
}

// The literal and the function name are spelled alike. The lookup depends on the literal, while
// callers depend on the function name, so the two can only be renamed with their own users in
// mind.
SiltraImageAsset personCicleFill() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Person Cicle Fill");
    return value;
}

// Differs from the filled entry above in more than the last word of the literal, so do not build
// one name from the other.
SiltraImageAsset personCircle() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Person Circle");
    return value;
}

SiltraImageAsset personFill() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Person Fill");
    return value;
}

SiltraImageAsset person() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Person");
    return value;
}

SiltraImageAsset phoneFill() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Phone Fill");
    return value;
}

SiltraImageAsset phone() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Phone");
    return value;
}

SiltraImageAsset photoSquare() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Photo Square");
    return value;
}

SiltraImageAsset photo() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Photo");
    return value;
}

SiltraImageAsset playCircle() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Play Circle");
    return value;
}

SiltraImageAsset play() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Play");
    return value;
}

SiltraImageAsset plus16() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Plus 16");
    return value;
}

SiltraImageAsset plusSquare() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Plus Square");
    return value;
}

SiltraImageAsset plus() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Plus");
    return value;
}

SiltraImageAsset preview() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Preview");
    return value;
}

SiltraImageAsset renew() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Renew");
    return value;
}

// The two share icons are separate accessors, and no platform check is made here; the caller
// decides which one to show.
SiltraImageAsset shareAndroid() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Share Android");
    return value;
}

// The literal keeps the catalogue's own capitals, iOS, whereas the function name raises the first
// letter of each later word and so ends in IOS.
SiltraImageAsset shareIOS() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Share iOS");
    return value;
}

SiltraImageAsset shoppingBag() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Shopping Bag");
    return value;
}

SiltraImageAsset siteManager() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Site Manager");
    return value;
}

SiltraImageAsset siteSwitcher() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Site Switcher");
    return value;
}

SiltraImageAsset slashCircle() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Slash Circle");
    return value;
}

SiltraImageAsset social() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Social");
    return value;
}

SiltraImageAsset speakerFill() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Speaker Fill");
    return value;
}

SiltraImageAsset speaker() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Speaker");
    return value;
}

SiltraImageAsset spinner() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Spinner");
    return value;
}

SiltraImageAsset star() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Star");
    return value;
}

SiltraImageAsset store() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Store");
    return value;
}

SiltraImageAsset trashCan() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Trash Can");
    return value;
}

SiltraImageAsset video() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Video");
    return value;
}

SiltraImageAsset voicemail() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Voicemail");
    return value;
}

// The third of the hyphenated names, after Domain and Payments.
SiltraImageAsset websiteSelected() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Website-selected");
    return value;
}

SiltraImageAsset website() {
    static const SiltraImageAsset value = AssetTable::image("Icon/Website");
    return value;
}

SiltraImageAsset xBold() {
    static const SiltraImageAsset value = AssetTable::image("Icon/X Bold");
    return value;
}

// Fill and 20 are both part of the one entry name; there is no accessor for this icon with either
// of them left out.
SiltraImageAsset xCircleFill20() {
    static const SiltraImageAsset value = AssetTable::image("Icon/X Circle Fill 20");
    return value;
}

// Looks up the entry whose last component is the single letter X, separate from the bold and the
// circled forms.
SiltraImageAsset x() {
    static const SiltraImageAsset value = AssetTable::image("Icon/X");
    return value;
}

}  // namespace SiltraAsset::Icon

}  // namespace SiltraKit
