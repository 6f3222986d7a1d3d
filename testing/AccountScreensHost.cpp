#include "testing/AccountScreensHost.hpp"

#include <utility>

#include "TevoKit/Sources/Networking/OrvaneAPIError.hpp"
#include "TevoKit/Sources/SSO/Strategies/SignInStrategy.hpp"
#include "TevoKit/Sources/SSO/Strategies/SignUpStrategy.hpp"
#include "testing/RecordingTextFieldDelegate.hpp"
#include "testing/ScreenWindow.hpp"

namespace Testing {

using TevoKit::OrvaneAuthentication;
using State = OrvaneAuthentication::State;

std::shared_ptr<AccountScreensHost> AccountScreensHost::create(std::shared_ptr<OrvaneAuthentication> session,
                                                               std::string appId) {
    std::shared_ptr<AccountScreensHost> host(new AccountScreensHost(std::move(session), std::move(appId)));
    host->session_->setDelegate(host);
    return host;
}

AccountScreensHost::AccountScreensHost(std::shared_ptr<OrvaneAuthentication> session, std::string appId)
    : session_(std::move(session)), appId_(std::move(appId)), window_(shownWindow()) {}

std::string AccountScreensHost::message(const Base::AnyError& error) {
    // The service's own words when it gave some.
    if (const auto* refusal = error.as<OrvaneAuthentication::Error>(); refusal && refusal->message()) {
        return *refusal->message();
    }
    if (const auto* refusal = error.as<TevoKit::OrvaneAPIError>()) return refusal->message();
    return error.description();
}

std::shared_ptr<UIKit::UIView> AccountScreensHost::shownView() const {
    switch (screen_) {
        case Screen::signIn:
            return signIn_;
        case Screen::createAccount:
            return createAccount_;
        case Screen::secondFactor:
            return secondFactor_;
        case Screen::accountVerification:
            return accountVerification_;
        case Screen::none:
        case Screen::signedIn:
            break;
    }
    return nullptr;
}

void AccountScreensHost::show(Screen screen, std::shared_ptr<UIKit::UIView> view) {
    // The screen that leaves stays alive: it may be the one whose tap led here.
    if (auto shown = shownView()) shown->removeFromSuperview();
    strip_->removeFromSuperview();
    screen_ = screen;
    submitted_ = nullptr;
    if (!view) return;
    auto frame = window_->bounds();
    if (screen == Screen::signIn || screen == Screen::createAccount) {
        auto height = strip_->intrinsicContentSize().height;
        frame.size.height -= height;
        strip_->setFrame({0, frame.height(), frame.width(), height});
        window_->addSubview(strip_);
        offer(screen == Screen::signIn ? SiltraKit::SignInSupplementaryView::Variant::createAccount
                                       : SiltraKit::SignInSupplementaryView::Variant::signIn);
    }
    view->setFrame(frame);
    window_->addSubview(view);
    view->setNeedsLayout();
    window_->layoutIfNeeded();
}

void AccountScreensHost::offer(SiltraKit::SignInSupplementaryView::Variant variant) {
    strip_->setVariant(variant);
    // Runs while the strip calls it, and replaces itself through the form it shows.
    strip_->setButtonHandler([weak = weak_from_this(), variant] {
        auto self = weak.lock();
        if (!self) return;
        if (variant == SiltraKit::SignInSupplementaryView::Variant::createAccount) {
            self->showCreateAccount();
        } else {
            self->showSignIn();
        }
    });
}

void AccountScreensHost::finishSubmit() {
    if (auto submitted = std::exchange(submitted_, nullptr)) submitted();
}

void AccountScreensHost::showSignIn() {
    signIn_ = SiltraKit::SignInUsernamePasswordView::create();
    signIn_->setDelegate(shared_from_this());
    show(Screen::signIn, signIn_);
}

void AccountScreensHost::showCreateAccount() {
    createAccount_ = SiltraKit::CreateAccountUsernamePasswordView::create();
    createAccount_->setDelegate(shared_from_this());
    show(Screen::createAccount, createAccount_);
}

void AccountScreensHost::showSecondFactor(const OrvaneAuthentication::SecondFactor& step) {
    secondFactor_ = SiltraKit::SecondFactorView::create();
    secondFactor_->setDelegate(shared_from_this());
    const auto& factor = step.factor();
    if (factor.type() == TevoKit::Factor::Kind::authenticatorApp()) {
        secondFactor_->setAuthenticationType(SiltraKit::SecondFactorView::AuthenticatorApp{factor.displayName()});
    } else {
        secondFactor_->setAuthenticationType(SiltraKit::SecondFactorView::SMS{factor.displayName()});
    }
    show(Screen::secondFactor, secondFactor_);
}

void AccountScreensHost::showAccountVerification(const OrvaneAuthentication::TACVerification& step) {
    accountVerification_ = SiltraKit::AccountVerificationView::create();
    std::vector<SiltraKit::VerificationMethod> methods;
    for (const auto& contact : step.contacts()) methods.emplace_back(contact.id(), contact.info());
    accountVerification_->load(methods);
    std::weak_ptr<AccountScreensHost> weak = shared_from_this();
    selection_ =
        accountVerification_->verificationMethodSelection().sink([weak](const SiltraKit::VerificationMethod& method) {
            if (auto self = weak.lock()) self->chooseContact(method);
        });
    verifiedContact_.reset();
    show(Screen::accountVerification, accountVerification_);
}

void AccountScreensHost::chooseContact(const SiltraKit::VerificationMethod& method) {
    auto state = session_->state();
    const auto* step = state.verificationStep();
    if (!step) return;
    verifiedContact_ = method.id();
    step->request(method.id());
    // The code is typed on the second-factor screen, told where it was sent.
    secondFactor_ = SiltraKit::SecondFactorView::create();
    secondFactor_->setDelegate(shared_from_this());
    if (method.id() == "email") {
        secondFactor_->setAuthenticationType(SiltraKit::SecondFactorView::Email{method.info()});
    } else {
        secondFactor_->setAuthenticationType(SiltraKit::SecondFactorView::SMS{method.info()});
    }
    show(Screen::secondFactor, secondFactor_);
}

void AccountScreensHost::signedOut(const std::optional<Base::AnyError>& error) {
    finishSubmit();
    if (screen_ != Screen::signIn && screen_ != Screen::createAccount) showSignIn();
    if (!error) return;
    if (screen_ == Screen::signIn) {
        signIn_->passwordErrorLabel()->setText(message(*error));
    } else {
        createAccount_->usernameErrorLabel()->setText(message(*error));
    }
}

void AccountScreensHost::authenticationDidChangeState(OrvaneAuthentication& session) {
    auto state = session.state();
    switch (state.kind()) {
        case State::Kind::signedIn:
            finishSubmit();
            show(Screen::signedIn, nullptr);
            break;
        case State::Kind::signedOut:
            signedOut(state.error());
            break;
        case State::Kind::secondFactor:
            if (screen_ != Screen::secondFactor) showSecondFactor(*state.secondFactorStep());
            if (state.error()) {
                submitted_ = nullptr;
                secondFactor_->updateError(message(*state.error()));
            } else {
                finishSubmit();
            }
            break;
        case State::Kind::verificationRequired:
            if (!state.error() || screen_ != Screen::secondFactor) {
                showAccountVerification(*state.verificationStep());
            } else {
                // A refused code, or a code that could not be sent.
                submitted_ = nullptr;
                secondFactor_->updateError(message(*state.error()));
            }
            break;
        case State::Kind::refresh:
            break;
    }
}

void AccountScreensHost::signInUsernamePasswordViewDidSubmit(SiltraKit::SignInUsernamePasswordView&,
                                                             const std::string& username, const std::string& password,
                                                             std::function<void()> completion) {
    submitted_ = std::move(completion);
    session_->signIn(TevoKit::SignInStrategy::username(username, password));
}

void AccountScreensHost::signInUsernamePasswordViewDidSelectLink(SiltraKit::SignInUsernamePasswordView&,
                                                                 SiltraKit::SignInLink link) {
    selectedLinks_.push_back(link);
}

void AccountScreensHost::signInUsernamePasswordViewDidUpdateInlineError(SiltraKit::SignInUsernamePasswordView&,
                                                                        SiltraKit::InlineError,
                                                                        const std::optional<std::string>&) {}

void AccountScreensHost::secondFactorViewDidSubmitCode(SiltraKit::SecondFactorView&, const std::string& code,
                                                       std::function<void()> completion) {
    submitted_ = std::move(completion);
    auto state = session_->state();
    if (const auto* step = state.secondFactorStep()) {
        step->submit(code);
    } else if (const auto* verification = state.verificationStep()) {
        verification->submit(code);
    }
}

void AccountScreensHost::secondFactorViewDidRequestResend(SiltraKit::SecondFactorView&) {
    auto state = session_->state();
    if (const auto* step = state.secondFactorStep()) {
        step->resend();
    } else if (const auto* verification = state.verificationStep(); verification && verifiedContact_) {
        verification->request(*verifiedContact_);
    }
}

void AccountScreensHost::createAccountUsernamePasswordViewDidSubmit(SiltraKit::CreateAccountUsernamePasswordView&,
                                                                    const std::string& email,
                                                                    const std::string& username,
                                                                    const std::string& password,
                                                                    std::function<void()> completion) {
    submitted_ = std::move(completion);
    session_->signUp(TevoKit::SignUpStrategy::email(email, username, password, appId_));
}

}  // namespace Testing
