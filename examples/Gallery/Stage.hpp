#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform/CoreGraphics/CGImage.hpp"
#include "Platform/Dispatch/ManualClock.hpp"
#include "Platform/UIKit/Application/UIWindow.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/CreateAccountUsernamePasswordView.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/SecondFactorView.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/SignInUsernamePasswordView.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/SupplementaryViews/SignInSupplementaryView.hpp"

namespace Gallery {

// A phone-sized window that shows, on a clock that stands still, with the gallery as the host of the
// screens put in it. The host holds each submission unanswered, so a screen that was submitted stays
// working. Main thread only.
class Stage final : public SiltraKit::SignInUsernamePasswordViewDelegate,
                    public SiltraKit::SecondFactorViewDelegate,
                    public SiltraKit::CreateAccountUsernamePasswordViewDelegate,
                    public std::enable_shared_from_this<Stage> {
public:
    static constexpr UIKit::CGFloat width = 375, height = 667;

    // A shown window in the appearance.
    static std::shared_ptr<Stage> create(UIKit::UIUserInterfaceStyle appearance);

    const std::shared_ptr<UIKit::UIWindow>& window() const { return window_; }
    Dispatch::ManualClock& clock() { return clock_; }

    // Fills the window with the view, with a layout pass as the window would make; a sign-in or
    // create-account form gets the strip under it that offers the other one, as a host shows them.
    void show(const std::shared_ptr<UIKit::UIView>& view);
    std::shared_ptr<SiltraKit::SignInUsernamePasswordView> showSignIn();
    std::shared_ptr<SiltraKit::CreateAccountUsernamePasswordView> showCreateAccount();
    std::shared_ptr<SiltraKit::SecondFactorView> showSecondFactor(SiltraKit::SecondFactorView::AuthenticationType type);
    // Runs what the main queue holds, then draws the window at the scale.
    CoreGraphics::CGImage draw(UIKit::CGFloat scale);

    void signInUsernamePasswordViewDidSubmit(SiltraKit::SignInUsernamePasswordView& view, const std::string& username,
                                             const std::string& password, std::function<void()> completion) override;
    void signInUsernamePasswordViewDidSelectLink(SiltraKit::SignInUsernamePasswordView& view,
                                                 SiltraKit::SignInLink link) override;
    void signInUsernamePasswordViewDidUpdateInlineError(SiltraKit::SignInUsernamePasswordView& view,
                                                        SiltraKit::InlineError error,
                                                        const std::optional<std::string>& message) override;
    void secondFactorViewDidSubmitCode(SiltraKit::SecondFactorView& view, const std::string& code,
                                       std::function<void()> completion) override;
    void secondFactorViewDidRequestResend(SiltraKit::SecondFactorView& view) override;
    void createAccountUsernamePasswordViewDidSubmit(SiltraKit::CreateAccountUsernamePasswordView& view,
                                                    const std::string& email, const std::string& username,
                                                    const std::string& password,
                                                    std::function<void()> completion) override;

private:
    explicit Stage(UIKit::UIUserInterfaceStyle appearance);

    Dispatch::ManualClock clock_;
    std::shared_ptr<UIKit::UIWindow> window_;
    std::shared_ptr<SiltraKit::SignInSupplementaryView> strip_ = SiltraKit::SignInSupplementaryView::create();
    std::shared_ptr<UIKit::UIView> shown_;
};

}  // namespace Gallery
