#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Base/Error.hpp"
#include "Platform/Combine/AnyCancellable.hpp"
#include "Platform/UIKit/Application/UIWindow.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/AccountVerificationView.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/CreateAccountUsernamePasswordView.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/SecondFactorView.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/SignInUsernamePasswordView.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/SupplementaryViews/SignInSupplementaryView.hpp"
#include "TevoKit/Sources/SSO/OrvaneAuthentication.hpp"

namespace Testing {

// Joins the account screens to the sign-in session as a host application does: what the user submits on a
// screen goes to the session, and each state the session reaches shows the next screen (or the error on the
// screen shown). One screen at a time is in the host's window; under the sign-in and create-account forms a
// strip offers the other one. Main thread only.
//
//   auto host = AccountScreensHost::create(session, "app-1");
//   host->showSignIn();
//   // the user types and taps on host->shownView(); the main queue runs the session's answers
class AccountScreensHost final : public TevoKit::OrvaneAuthenticationDelegate,
                                 public SiltraKit::SignInUsernamePasswordViewDelegate,
                                 public SiltraKit::SecondFactorViewDelegate,
                                 public SiltraKit::CreateAccountUsernamePasswordViewDelegate,
                                 public std::enable_shared_from_this<AccountScreensHost> {
public:
    enum class Screen { none, signIn, createAccount, secondFactor, accountVerification, signedIn };

    // Becomes the session's delegate; appId is the application an account is created for.
    static std::shared_ptr<AccountScreensHost> create(std::shared_ptr<TevoKit::OrvaneAuthentication> session,
                                                      std::string appId);

    void showSignIn();
    void showCreateAccount();

    Screen screen() const { return screen_; }
    // The screen in the window; none once signed in.
    std::shared_ptr<UIKit::UIView> shownView() const;
    const std::shared_ptr<UIKit::UIWindow>& window() const { return window_; }
    // The strip under the two forms; in the window only while one of them is shown.
    const std::shared_ptr<SiltraKit::SignInSupplementaryView>& strip() const { return strip_; }
    // The links the user tapped on the sign-in screen, in order.
    const std::vector<SiltraKit::SignInLink>& selectedLinks() const { return selectedLinks_; }
    // What the host shows for a failure of the session: the service's message, else the error's description.
    static std::string message(const Base::AnyError& error);

    void authenticationDidChangeState(TevoKit::OrvaneAuthentication& session) override;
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
    AccountScreensHost(std::shared_ptr<TevoKit::OrvaneAuthentication> session, std::string appId);

    // Puts the view in the window in place of the one shown, with a layout pass as the window would make.
    void show(Screen screen, std::shared_ptr<UIKit::UIView> view);
    // Puts the strip under the form, its link leading to the other form.
    void offer(SiltraKit::SignInSupplementaryView::Variant variant);
    // Calls the completion of the submit in flight, if any.
    void finishSubmit();
    void showSecondFactor(const TevoKit::OrvaneAuthentication::SecondFactor& step);
    void showAccountVerification(const TevoKit::OrvaneAuthentication::TACVerification& step);
    void chooseContact(const SiltraKit::VerificationMethod& method);
    void signedOut(const std::optional<Base::AnyError>& error);

    std::shared_ptr<TevoKit::OrvaneAuthentication> session_;
    std::string appId_;
    std::shared_ptr<UIKit::UIWindow> window_;
    std::shared_ptr<SiltraKit::SignInSupplementaryView> strip_ = SiltraKit::SignInSupplementaryView::create();
    Screen screen_ = Screen::none;
    std::shared_ptr<SiltraKit::SignInUsernamePasswordView> signIn_;
    std::shared_ptr<SiltraKit::CreateAccountUsernamePasswordView> createAccount_;
    std::shared_ptr<SiltraKit::SecondFactorView> secondFactor_;
    std::shared_ptr<SiltraKit::AccountVerificationView> accountVerification_;
    Combine::AnyCancellable selection_;
    std::function<void()> submitted_;
    // The contact a verification code was sent to, while its code is asked for.
    std::optional<std::string> verifiedContact_;
    std::vector<SiltraKit::SignInLink> selectedLinks_;
};

}  // namespace Testing
