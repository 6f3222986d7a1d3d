/*
 * Follows trait changes from their sources to the views that hear them: the device's traits set
 * with setCurrent, an override on a window, view or controller, the style named in Info.plist, and
 * a forced layout direction. The hearing classes record their traitCollectionDidChange calls in a
 * Changes, so a test can compare the whole sequence and notice a call too many as well as one
 * missing. The device's traits and the info bundle belong to the process, so the fixture puts both
 * back after each test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Platform/Foundation/Files/Bundle.hpp"
#include "Platform/UIKit/Application/UIApplication.hpp"
#include "Platform/UIKit/Application/UIWindow.hpp"
#include "Platform/UIKit/Presentation/UIViewController.hpp"
#include "Platform/UIKit/Resources/AssetCatalog.hpp"
#include "Platform/UIKit/Resources/UIColor.hpp"
#include "testing/TemporaryDirectory.hpp"

namespace {

namespace fs = std::filesystem;
using UIKit::UIColor;
using UIKit::UITraitCollection;
using UIKit::UIView;
using UIKit::UIViewController;
using UIKit::UIWindow;
using Style = UIKit::UIUserInterfaceStyle;
using Direction = UIKit::UIUserInterfaceLayoutDirection;
using Semantic = UIKit::UISemanticContentAttribute;

// What a view or controller heard: the style before and after each change, and a dynamic colour as it
// resolved while it heard.
struct Changes {
    // Gets one pair for each call, even when the style stayed the same and another trait changed,
    // so its size counts the calls.
    std::vector<std::pair<Style, Style>> styles;
    std::vector<UIColor> resolved;
    void heard(const UITraitCollection& previous, const UITraitCollection& now) {
        styles.emplace_back(previous.userInterfaceStyle, now.userInterfaceStyle);
        // resolved() goes by the traits current at this moment, so the stored colour tells whether
        // the new ones were already in force during the callback.
        resolved.push_back(UIColor::systemBackground().resolved());
    }
};

class HearingView : public UIView {
public:
    static std::shared_ptr<HearingView> create() { return finishCreating(new HearingView()); }
    void traitCollectionDidChange(const UITraitCollection& previous) override {
        // traitCollection() already gives the new traits when this is called; the old ones come as
        // the argument.
        changes.heard(previous, traitCollection());
    }
    Changes changes;

private:
    HearingView() : UIView(UIKit::CGRect::zero()) {}
};

class HearingController : public UIViewController {
public:
    static std::shared_ptr<HearingController> create() {
        return std::shared_ptr<HearingController>(new HearingController());
    }
    // hearingView() casts without checking and relies on this being the view that is set.
    void loadView() override { setView(HearingView::create()); }
    void traitCollectionDidChange(const UITraitCollection& previous) override {
        changes.heard(previous, traitCollection());
    }
    std::shared_ptr<HearingView> hearingView() { return std::static_pointer_cast<HearingView>(view()); }
    Changes changes;
};

class UIViewTraitsTest : public testing::Test {
protected:
    // Both settings outlive a test: without this, a dark device or a fixed style would leak into
    // the next one. A null bundle makes UIApplication fall back to the main bundle.
    ~UIViewTraitsTest() override {
        UITraitCollection::setCurrent({});
        UIKit::UIApplication::shared()->setInfoBundle(nullptr);
    }
    static std::shared_ptr<UIWindow> window() { return UIWindow::create({0, 0, 375, 667}); }
    static Style style(const UIView& view) { return view.traitCollection().userInterfaceStyle; }

    const UIColor dark = UIColor::black();
    const UIColor light = UIColor::white();
};

TEST_F(UIViewTraitsTest, viewsInheritTheirWindowsTraitsAndTheDevicesChanges) {
    auto window = this->window();
    auto view = HearingView::create(), inner = HearingView::create();
    view->addSubview(inner);
    window->addSubview(view);
    EXPECT_EQ(style(*inner), Style::light);
    EXPECT_TRUE(inner->changes.styles.empty()) << "nothing changed for it";

    // The window has no override yet, so a change of the device reaches the views through it.
    UITraitCollection::setCurrent({Style::dark, UIKit::UIContentSizeCategory::extraLarge});
    EXPECT_EQ(inner->traitCollection(), (UITraitCollection{Style::dark, UIKit::UIContentSizeCategory::extraLarge}));
    EXPECT_EQ(inner->changes.styles, (std::vector<std::pair<Style, Style>>{{Style::light, Style::dark}}));
    EXPECT_EQ(inner->changes.resolved, std::vector{dark}) << "the new traits are current while it hears";
    EXPECT_EQ(view->changes.styles.size(), 1u);

    // Heard as the second change, dark to light.
    window->setOverrideUserInterfaceStyle(Style::light);
    EXPECT_EQ(style(*inner), Style::light);
    // The device turns light too, but inner was light already and the content size is unchanged,
    // so there is no third call.
    UITraitCollection::setCurrent({Style::light, UIKit::UIContentSizeCategory::extraLarge});
    EXPECT_EQ(inner->changes.styles.size(), 2u) << "the window's override hides the device's appearance";
}

TEST_F(UIViewTraitsTest, traitCollectionDidChangeIsCalledOncePerChange) {
    auto darkWindow = window(), otherDarkWindow = window(), lightWindow = window();
    darkWindow->setOverrideUserInterfaceStyle(Style::dark);
    otherDarkWindow->setOverrideUserInterfaceStyle(Style::dark);
    auto view = HearingView::create(), inner = HearingView::create();
    view->addSubview(inner);

    // The views go from the device's light to dark: the first change.
    darkWindow->addSubview(view);
    otherDarkWindow->addSubview(view);  // dark to dark: no change, even though it left a tree on the way
    // Changes nothing now, but keeps the view dark when it moves to the light window next.
    view->setOverrideUserInterfaceStyle(Style::dark);
    lightWindow->addSubview(view);
    // With the override gone the light window shows through: the second change.
    view->setOverrideUserInterfaceStyle(Style::unspecified);
    view->removeFromSuperview();  // the device's light, as in the light window
    // An override works without a window as well: the third change.
    view->setOverrideUserInterfaceStyle(Style::dark);

    std::vector<std::pair<Style, Style>> expected{
        {Style::light, Style::dark}, {Style::dark, Style::light}, {Style::light, Style::dark}};
    EXPECT_EQ(inner->changes.styles, expected);
    EXPECT_EQ(view->changes.styles, expected);
}

TEST_F(UIViewTraitsTest, aControllersOverrideReachesItsViewsAndItHearsFirst) {
    auto window = this->window();
    auto controller = HearingController::create();
    auto inner = HearingView::create();
    // Loads the controller's view, so all three listeners are in place before the override.
    controller->hearingView()->addSubview(inner);
    window->setRootViewController(controller);
    EXPECT_EQ(controller->traitCollection().userInterfaceStyle, Style::light);

    controller->setOverrideUserInterfaceStyle(Style::dark);
    EXPECT_EQ(controller->traitCollection().userInterfaceStyle, Style::dark);
    EXPECT_EQ(style(*inner), Style::dark);
    // The override works downwards from the controller and leaves the window above as it was.
    EXPECT_EQ(style(*window), Style::light);
    std::vector<std::pair<Style, Style>> once{{Style::light, Style::dark}};
    EXPECT_EQ(controller->changes.styles, once);
    EXPECT_EQ(controller->hearingView()->changes.styles, once);
    EXPECT_EQ(inner->changes.styles, once);

    UITraitCollection::setCurrent({Style::dark});
    UITraitCollection::setCurrent({Style::light});
    EXPECT_EQ(inner->changes.styles, once) << "the override holds whatever the device's appearance";

    // A controller without a view hears of its own override, and hearing must not load the view.
    // view() then loads it, and it comes up dark.
    auto unloaded = HearingController::create();
    unloaded->setOverrideUserInterfaceStyle(Style::dark);
    EXPECT_EQ(unloaded->changes.styles, once);
    EXPECT_FALSE(unloaded->isViewLoaded());
    EXPECT_EQ(style(*unloaded->view()), Style::dark);
}

TEST_F(UIViewTraitsTest, aNamedColourResolvesToItsDarkVariantInADarkWindow) {
    Testing::TemporaryDirectory folder;
    // The stream is a temporary and closes at the end of the statement, so the index is written
    // out before the bundle is opened.
    std::ofstream(folder.path() / UIKit::AssetCatalog::indexFileName)
        << R"({"colors": {"Color/Page": {"rgba": "#FFFFFF", "dark": "#101010"}}})";
    auto page = UIColor::named("Color/Page", Foundation::Bundle::atPath(folder.path()));
    ASSERT_TRUE(page);
    auto darkWindow = window(), lightWindow = window();
    darkWindow->setOverrideUserInterfaceStyle(Style::dark);
    auto inDark = UIView::create(), inLight = UIView::create();
    darkWindow->addSubview(inDark);
    lightWindow->addSubview(inLight);

    EXPECT_EQ(page->resolvedColor(inDark->traitCollection()), UIColor(0x10 / 255.0, 0x10 / 255.0, 0x10 / 255.0, 1));
    EXPECT_EQ(page->resolvedColor(inLight->traitCollection()), light);
    // The dark traits are current just while the lambda runs; afterwards resolved() goes by the
    // device's light again.
    inDark->traitCollection().performAsCurrent(
        [&] { EXPECT_EQ(page->resolved(), page->resolvedColor({Style::dark})); });
    EXPECT_EQ(page->resolved(), light);
}

TEST_F(UIViewTraitsTest, theInfoPlistStyleFixesTheAppearanceOfEveryWindow) {
    auto window = this->window();
    auto view = HearingView::create();
    window->addSubview(view);
    // Makes the device dark first, so that a light view afterwards can be due to Info.plist alone.
    UITraitCollection::setCurrent({Style::dark});
    ASSERT_EQ(style(*view), Style::dark);

    Testing::TemporaryDirectory folder;
    // Rewrites Info.plist and sets a new bundle for it. setInfoBundle drops the remembered style
    // and updates the windows, so the new value takes effect at once.
    auto useStyle = [&](const std::string& value) {
        std::ofstream(folder.path() / "Info.plist") << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>)" << UIKit::UIApplication::userInterfaceStyleKey
                                                    << "</key><string>" << value << "</string></dict></plist>";
        UIKit::UIApplication::shared()->setInfoBundle(Foundation::Bundle::atPath(folder.path()));
    };
    useStyle(std::string(UIKit::UIApplication::lightStyle));
    EXPECT_EQ(UIKit::UIApplication::shared()->fixedUserInterfaceStyle(), Style::light);
    EXPECT_EQ(style(*view), Style::light);
    EXPECT_EQ(style(*window), Style::light);
    EXPECT_EQ(style(*UIView::create()), Style::light) << "nor does a view out of a window see the device's";
    // Just the content size gets through. The style stays light, yet the view is called, which
    // gives the light to light pair below.
    UITraitCollection::setCurrent({Style::dark, UIKit::UIContentSizeCategory::small});
    EXPECT_EQ(view->traitCollection(), (UITraitCollection{Style::light, UIKit::UIContentSizeCategory::small}));

    useStyle(std::string(UIKit::UIApplication::darkStyle));
    EXPECT_EQ(style(*view), Style::dark);
    // Neither of the two known values, so no style is fixed. The view was dark and so is the
    // device, so it hears nothing.
    useStyle("Automatic");
    EXPECT_EQ(UIKit::UIApplication::shared()->fixedUserInterfaceStyle(), Style::unspecified);
    EXPECT_EQ(style(*view), Style::dark) << "the device's again";
    std::vector<std::pair<Style, Style>> heard{{Style::light, Style::dark},
                                               {Style::dark, Style::light},
                                               {Style::light, Style::light},
                                               {Style::light, Style::dark}};
    EXPECT_EQ(view->changes.styles, heard);
}

// Forced attributes win over the traits and reach the views below; playback and spatial content runs left
// to right itself but passes the traits on unchanged.
TEST_F(UIViewTraitsTest, theEffectiveDirectionIsTheForcedOneElseTheTraits) {
    struct Case {
        Semantic attribute;
        // own is the effective direction of the view with the attribute; below is what its subview
        // gets, both as trait and as effective direction.
        Direction own, below;
    };
    for (auto device : {Direction::leftToRight, Direction::rightToLeft}) {
        UITraitCollection traits;
        traits.layoutDirection = device;
        UITraitCollection::setCurrent(traits);
        for (auto c :
             {Case{Semantic::unspecified, device, device}, Case{Semantic::playback, Direction::leftToRight, device},
              Case{Semantic::spatial, Direction::leftToRight, device},
              Case{Semantic::forceLeftToRight, Direction::leftToRight, Direction::leftToRight},
              Case{Semantic::forceRightToLeft, Direction::rightToLeft, Direction::rightToLeft}}) {
            SCOPED_TRACE(static_cast<int>(c.attribute));
            auto window = this->window();
            auto view = UIView::create(), inner = UIView::create();
            view->addSubview(inner);
            window->addSubview(view);
            view->setSemanticContentAttribute(c.attribute);
            EXPECT_EQ(view->semanticContentAttribute(), c.attribute);
            // The attribute leaves the view's own traits alone, even when it forces a direction;
            // it shows in the effective direction and in the traits passed down.
            EXPECT_EQ(view->traitCollection().layoutDirection, device);
            EXPECT_EQ(view->effectiveUserInterfaceLayoutDirection(), c.own);
            EXPECT_EQ(inner->traitCollection().layoutDirection, c.below);
            EXPECT_EQ(inner->effectiveUserInterfaceLayoutDirection(), c.below);
        }
    }
}

TEST_F(UIViewTraitsTest, theViewsBelowHearOfAChangeOfDirectionOnceAndAControllersViewInheritsIt) {
    auto window = this->window();
    auto controller = HearingController::create();
    auto container = UIView::create();
    // The controller is not handed to the window; its traits come by way of its view's superviews.
    container->addSubview(controller->view());
    window->addSubview(container);
    container->setSemanticContentAttribute(Semantic::forceRightToLeft);
    EXPECT_EQ(controller->traitCollection().layoutDirection, Direction::rightToLeft);
    EXPECT_EQ(controller->view()->effectiveUserInterfaceLayoutDirection(), Direction::rightToLeft);
    EXPECT_EQ(controller->hearingView()->changes.styles.size(), 1u);
    UITraitCollection::setCurrent(
        UITraitCollection{Style::light, UIKit::UIContentSizeCategory::large, Direction::rightToLeft});
    EXPECT_EQ(controller->hearingView()->changes.styles.size(), 1u) << "forced right to left already";
    container->setSemanticContentAttribute(Semantic::unspecified);
    EXPECT_EQ(controller->hearingView()->changes.styles.size(), 1u) << "right to left from the device now";
    // The device is still right to left, so this is a real change for the views below.
    container->setSemanticContentAttribute(Semantic::forceLeftToRight);
    EXPECT_EQ(controller->hearingView()->changes.styles.size(), 2u);
    EXPECT_EQ(controller->view()->effectiveUserInterfaceLayoutDirection(), Direction::leftToRight);
}

}  // namespace
