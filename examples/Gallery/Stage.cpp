/*
 * Hosts one view at a time in a window of fixed size and draws that window. Showing a view
 * replaces the one before it, gives it a frame and lays it out at once, so a scene can type into
 * it or focus it right after. The show functions for the account screens also make the stage the
 * screen's delegate, and its delegate methods do nothing. Drawing comes last and first runs the
 * work still queued.
 */
#include "examples/Gallery/Stage.hpp"

#include "Platform/Dispatch/MainQueue.hpp"
#include "testing/ViewPicture.hpp"

namespace Gallery {

using Variant = SiltraKit::SignInSupplementaryView::Variant;

std::shared_ptr<Stage> Stage::create(UIKit::UIUserInterfaceStyle appearance) {
    // The constructor is private, which rules out make_shared. Shared ownership is required
    // because the show functions call shared_from_this.
    return std::shared_ptr<Stage>(new Stage(appearance));
}

Stage::Stage(UIKit::UIUserInterfaceStyle appearance) : window_(UIKit::UIWindow::create({0, 0, width, height})) {
    window_->setOverrideUserInterfaceStyle(appearance);
    window_->makeKeyAndVisible();
}

void Stage::show(const std::shared_ptr<UIKit::UIView>& view) {
    if (shown_) shown_->removeFromSuperview();
    // The strip is reused between views, so it is taken out each time and put back only for the
    // two forms that need it.
    strip_->removeFromSuperview();
    shown_ = view;
    auto frame = window_->bounds();
    auto signIn = std::dynamic_pointer_cast<SiltraKit::SignInUsernamePasswordView>(view);
    if (signIn || std::dynamic_pointer_cast<SiltraKit::CreateAccountUsernamePasswordView>(view)) {
        auto stripHeight = strip_->intrinsicContentSize().height;
        // The form gives up the strip's height at the bottom. With a strip 60 points high, the
        // form gets 667 - 60 = 607 points and the strip starts at y = 607.
        frame.size.height -= stripHeight;
        strip_->setFrame({0, frame.height(), frame.width(), stripHeight});
        strip_->setVariant(signIn ? Variant::createAccount : Variant::signIn);
        window_->addSubview(strip_);
    }
    view->setFrame(frame);
    window_->addSubview(view);
    view->setNeedsLayout();
    window_->layoutIfNeeded();
}

std::shared_ptr<SiltraKit::SignInUsernamePasswordView> Stage::showSignIn() {
    auto view = SiltraKit::SignInUsernamePasswordView::create();
    view->setDelegate(shared_from_this());
    show(view);
    return view;
}

std::shared_ptr<SiltraKit::CreateAccountUsernamePasswordView> Stage::showCreateAccount() {
    auto view = SiltraKit::CreateAccountUsernamePasswordView::create();
    view->setDelegate(shared_from_this());
    show(view);
    return view;
}

std::shared_ptr<SiltraKit::SecondFactorView> Stage::showSecondFactor(
    SiltraKit::SecondFactorView::AuthenticationType type) {
    auto view = SiltraKit::SecondFactorView::create();
    view->setDelegate(shared_from_this());
    // Set before the view is shown, so the first layout already has the right type.
    view->setAuthenticationType(std::move(type));
    show(view);
    return view;
}

CoreGraphics::CGImage Stage::draw(UIKit::CGFloat scale) {
    // Work that the scene's views put on the main queue would otherwise be missing from the
    // picture.
    Dispatch::MainQueue::drain();
    return Testing::drawnPicture(*window_, scale);
}

// The completion is dropped without being called.
void Stage::signInUsernamePasswordViewDidSubmit(SiltraKit::SignInUsernamePasswordView&, const std::string&,
                                                const std::string&, std::function<void()>) {}

void Stage::signInUsernamePasswordViewDidSelectLink(SiltraKit::SignInUsernamePasswordView&, SiltraKit::SignInLink) {}

void Stage::signInUsernamePasswordViewDidUpdateInlineError(SiltraKit::SignInUsernamePasswordView&,
                                                           SiltraKit::InlineError, const std::optional<std::string>&) {}

void Stage::secondFactorViewDidSubmitCode(SiltraKit::SecondFactorView&, const std::string&, std::function<void()>) {}

void Stage::secondFactorViewDidRequestResend(SiltraKit::SecondFactorView&) {}

void Stage::createAccountUsernamePasswordViewDidSubmit(SiltraKit::CreateAccountUsernamePasswordView&,
                                                       const std::string&, const std::string&, const std::string&,
                                                       std::function<void()>) {}

}  // namespace Gallery
