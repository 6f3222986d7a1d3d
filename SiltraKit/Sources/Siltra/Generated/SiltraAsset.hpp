/*
 * Declares the typed entry points to the asset catalogue, so that callers name a colour or icon by
 * function and a misspelt name fails to compile. The nested namespaces follow the catalogue's
 * folders: Color/Content/tertiary is read as SiltraAsset::Color::Content::tertiary. The accessors
 * are functions and not global objects, so a value is made when first asked for, even by code
 * running during another file's static initialisation. A new entry needs a declaration here and a
 * definition with its catalogue string in the source file.
 */
#pragma once

// The asset table: one constant per entry of the library's asset catalogue, named after the last
// component of its catalogue name. Each is made on its first read; a colour is one shared object.

#include <memory>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Files/Bundle.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraColor.hpp"

namespace SiltraKit {

// Makes the table's values; for the library's own use, so only the bundle is exported.
class AssetTable {
public:
    // The library's bundle, found through a token class of the table's own.
    SILTRAKIT_API static const std::shared_ptr<Foundation::Bundle>& bundle();
    // Allocates a new object per call that is never freed; use the accessors below to get the
    // shared one. The caller must not delete it.
    static SiltraColor& color(const char* name);
    // Makes the asset by value, so unlike a colour it has no lasting object behind it until an
    // accessor stores it.
    static SiltraImageAsset image(const char* name);
};

namespace SiltraAsset::Color::Background {

// Colour accessors return references, so keep the result as a reference or pointer to go on using
// the shared object. The reference stays valid until the process ends.
SILTRAKIT_API SiltraColor& base();
SILTRAKIT_API SiltraColor& divider();
SILTRAKIT_API SiltraColor& dragIndicator();
// This name, like important, primary, secondary and tertiary, is declared again under Content.
// Write the group at the call site to make clear which is meant.
SILTRAKIT_API SiltraColor& highlight();
SILTRAKIT_API SiltraColor& important();
SILTRAKIT_API SiltraColor& nav();
SILTRAKIT_API SiltraColor& overlay();
SILTRAKIT_API SiltraColor& placeholder();
SILTRAKIT_API SiltraColor& primary();
SILTRAKIT_API SiltraColor& secondary();
SILTRAKIT_API SiltraColor& sheet();
SILTRAKIT_API SiltraColor& tertiary();

}  // namespace SiltraAsset::Color::Background

namespace SiltraAsset::Color::Content {

// The whole Content group is separate from Background, even where the names match: the two primary
// functions return different objects.
SILTRAKIT_API SiltraColor& btnPrimary();
SILTRAKIT_API SiltraColor& btnSecondary();
SILTRAKIT_API SiltraColor& highlight();
SILTRAKIT_API SiltraColor& important();
SILTRAKIT_API SiltraColor& primary();
SILTRAKIT_API SiltraColor& secondary();
// The form rows take their line colour from here.
SILTRAKIT_API SiltraColor& tertiary();

}  // namespace SiltraAsset::Color::Content

namespace SiltraAsset::Color::Paint {

// Each hue is declared as a trio of plain, B3 and B9, in alphabetical order of hue from blue to
// yellow. Keeping the trios together makes a forgotten one easy to spot.
SILTRAKIT_API SiltraColor& blue();
SILTRAKIT_API SiltraColor& blueB3();
SILTRAKIT_API SiltraColor& blueB9();
SILTRAKIT_API SiltraColor& brown();
SILTRAKIT_API SiltraColor& brownB3();
SILTRAKIT_API SiltraColor& brownB9();
SILTRAKIT_API SiltraColor& green();
SILTRAKIT_API SiltraColor& greenB3();
SILTRAKIT_API SiltraColor& greenB9();
SILTRAKIT_API SiltraColor& magenta();
SILTRAKIT_API SiltraColor& magentaB3();
SILTRAKIT_API SiltraColor& magentaB9();
SILTRAKIT_API SiltraColor& orange();
SILTRAKIT_API SiltraColor& orangeB3();
SILTRAKIT_API SiltraColor& orangeB9();
SILTRAKIT_API SiltraColor& purple();
SILTRAKIT_API SiltraColor& purpleB3();
SILTRAKIT_API SiltraColor& purpleB9();
SILTRAKIT_API SiltraColor& red();
SILTRAKIT_API SiltraColor& redB3();
SILTRAKIT_API SiltraColor& redB9();
SILTRAKIT_API SiltraColor& silver();
SILTRAKIT_API SiltraColor& silverB3();
SILTRAKIT_API SiltraColor& silverB9();
SILTRAKIT_API SiltraColor& teal();
SILTRAKIT_API SiltraColor& tealB3();
SILTRAKIT_API SiltraColor& tealB9();
SILTRAKIT_API SiltraColor& yellow();
SILTRAKIT_API SiltraColor& yellowB3();
SILTRAKIT_API SiltraColor& yellowB9();

}  // namespace SiltraAsset::Color::Paint

namespace SiltraAsset::Icon {

// Icon accessors return by value, unlike the colours: each call gives the caller its own asset
// object, copied from one made on the first call. Numbers in the names come from the catalogue and
// are not parameters.
SILTRAKIT_API SiltraImageAsset arrowDown16();
SILTRAKIT_API SiltraImageAsset arrowDown();
SILTRAKIT_API SiltraImageAsset arrowLeft16();
SILTRAKIT_API SiltraImageAsset arrowLeft();
SILTRAKIT_API SiltraImageAsset arrowRight16();
SILTRAKIT_API SiltraImageAsset arrowRight();
SILTRAKIT_API SiltraImageAsset arrowUp16();
SILTRAKIT_API SiltraImageAsset arrowUp();
SILTRAKIT_API SiltraImageAsset asterisk32();
SILTRAKIT_API SiltraImageAsset avatar();
SILTRAKIT_API SiltraImageAsset bell();
SILTRAKIT_API SiltraImageAsset calendar();
SILTRAKIT_API SiltraImageAsset camera();
SILTRAKIT_API SiltraImageAsset caretDown12();
SILTRAKIT_API SiltraImageAsset cartClose();
SILTRAKIT_API SiltraImageAsset cartOpen();
SILTRAKIT_API SiltraImageAsset checkBold();
SILTRAKIT_API SiltraImageAsset checkSmall();
SILTRAKIT_API SiltraImageAsset check();
SILTRAKIT_API SiltraImageAsset cog();
SILTRAKIT_API SiltraImageAsset connect();
SILTRAKIT_API SiltraImageAsset contacts();
SILTRAKIT_API SiltraImageAsset conversations();
SILTRAKIT_API SiltraImageAsset coupon();
SILTRAKIT_API SiltraImageAsset delete32();
SILTRAKIT_API SiltraImageAsset disconnect();
// A selected form is declared beside its plain form here and for payments and website. Other icons
// have no such pair, so a selectable item using one of them needs another way to show its state.
SILTRAKIT_API SiltraImageAsset domainSelected();
SILTRAKIT_API SiltraImageAsset domain();
SILTRAKIT_API SiltraImageAsset envelopeFill();
SILTRAKIT_API SiltraImageAsset envelope();
SILTRAKIT_API SiltraImageAsset eyeClosed();
SILTRAKIT_API SiltraImageAsset eye();
SILTRAKIT_API SiltraImageAsset filterActive();
SILTRAKIT_API SiltraImageAsset filter();
SILTRAKIT_API SiltraImageAsset gallery();
SILTRAKIT_API SiltraImageAsset hash32();
SILTRAKIT_API SiltraImageAsset list();
SILTRAKIT_API SiltraImageAsset magnifyingGlass20();
SILTRAKIT_API SiltraImageAsset magnifyingGlass();
SILTRAKIT_API SiltraImageAsset mention();
SILTRAKIT_API SiltraImageAsset messageFill();
SILTRAKIT_API SiltraImageAsset message();
SILTRAKIT_API SiltraImageAsset micMute();
SILTRAKIT_API SiltraImageAsset mic();
SILTRAKIT_API SiltraImageAsset minus16();
SILTRAKIT_API SiltraImageAsset minusSquare();
SILTRAKIT_API SiltraImageAsset minus();
SILTRAKIT_API SiltraImageAsset more();
SILTRAKIT_API SiltraImageAsset numpad();
SILTRAKIT_API SiltraImageAsset paperClip();
SILTRAKIT_API SiltraImageAsset pause();
SILTRAKIT_API SiltraImageAsset paymentsSelected();
SILTRAKIT_API SiltraImageAsset payments();
SILTRAKIT_API SiltraImageAsset penLine();
SILTRAKIT_API SiltraImageAsset penPaper();
// Spelled as in its catalogue string; renaming the function affects callers only, not the lookup.
SILTRAKIT_API SiltraImageAsset personCicleFill();
SILTRAKIT_API SiltraImageAsset personCircle();
SILTRAKIT_API SiltraImageAsset personFill();
SILTRAKIT_API SiltraImageAsset person();
SILTRAKIT_API SiltraImageAsset phoneFill();
SILTRAKIT_API SiltraImageAsset phone();
SILTRAKIT_API SiltraImageAsset photoSquare();
SILTRAKIT_API SiltraImageAsset photo();
SILTRAKIT_API SiltraImageAsset playCircle();
SILTRAKIT_API SiltraImageAsset play();
SILTRAKIT_API SiltraImageAsset plus16();
SILTRAKIT_API SiltraImageAsset plusSquare();
SILTRAKIT_API SiltraImageAsset plus();
SILTRAKIT_API SiltraImageAsset preview();
SILTRAKIT_API SiltraImageAsset renew();
SILTRAKIT_API SiltraImageAsset shareAndroid();
SILTRAKIT_API SiltraImageAsset shareIOS();
SILTRAKIT_API SiltraImageAsset shoppingBag();
SILTRAKIT_API SiltraImageAsset siteManager();
SILTRAKIT_API SiltraImageAsset siteSwitcher();
SILTRAKIT_API SiltraImageAsset slashCircle();
SILTRAKIT_API SiltraImageAsset social();
SILTRAKIT_API SiltraImageAsset speakerFill();
SILTRAKIT_API SiltraImageAsset speaker();
SILTRAKIT_API SiltraImageAsset spinner();
SILTRAKIT_API SiltraImageAsset star();
SILTRAKIT_API SiltraImageAsset store();
SILTRAKIT_API SiltraImageAsset trashCan();
SILTRAKIT_API SiltraImageAsset video();
SILTRAKIT_API SiltraImageAsset voicemail();
SILTRAKIT_API SiltraImageAsset websiteSelected();
SILTRAKIT_API SiltraImageAsset website();
SILTRAKIT_API SiltraImageAsset xBold();
SILTRAKIT_API SiltraImageAsset xCircleFill20();
// The short name is easily hidden by a local variable or parameter called x, so call it with its
// namespace.
SILTRAKIT_API SiltraImageAsset x();

}  // namespace SiltraAsset::Icon

}  // namespace SiltraKit
