#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Controls/UIButton.hpp"
#include "Platform/UIKit/Views/UILabel.hpp"
#include "Platform/UIKit/Views/UIView.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/HostTextFieldForwarding.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/SecondFactorViewModel.hpp"
#include "SiltraKit/Sources/Siltra/Buttons/RoundedButton.hpp"
#include "SiltraKit/Sources/Siltra/Form/FormField.hpp"

namespace Foundation {
class NSCoder;
}

namespace SiltraKit {

class SecondFactorView;

// What the second-factor screen hands to the host.
class SecondFactorViewDelegate {
public:
    virtual ~SecondFactorViewDelegate() = default;
    // The verify button was tapped with the code; the completion, callable any time later, makes the
    // screen valid again.
    virtual void secondFactorViewDidSubmitCode(SecondFactorView& view, const std::string& code,
                                               std::function<void()> completion) = 0;
    virtual void secondFactorViewDidRequestResend(SecondFactorView& view) = 0;
};

// The screen on which the user types a one-time code. Verify is enabled only for a complete code; a
// resend locks the resend button for 60 seconds.
class SILTRAKIT_API SecondFactorView : public UIKit::UIView, public HostTextFieldForwarding {
public:
    struct AuthenticatorApp {
        std::string name;
    };
    struct SMS {
        std::optional<std::string> number;
    };
    struct Email {
        std::optional<std::string> email;
    };
    // Where the code comes from; every assignment counts as a change.
    using AuthenticationType = std::variant<AuthenticatorApp, SMS, Email>;
    enum class State { pending, valid, working };

    static constexpr double resendLockOut = 60;

    static std::shared_ptr<SecondFactorView> create(UIKit::CGRect frame = UIKit::CGRect::zero());
    // Built as in code; none when the coder fails.
    static std::shared_ptr<SecondFactorView> create(const Foundation::NSCoder& coder);
    ~SecondFactorView() override;

    const AuthenticationType& authenticationType() const { return authenticationType_; }
    void setAuthenticationType(AuthenticationType type);
    // Held weakly.
    std::shared_ptr<SecondFactorViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<SecondFactorViewDelegate>& delegate) { delegate_ = delegate; }
    const std::shared_ptr<FormField>& verifyCodeFormField() const { return verifyCodeFormField_; }
    // The instruction line, for the host's and tests' reading.
    const std::shared_ptr<UIKit::UILabel>& instructionLabel() const { return instructionLabel_; }

    // Shows the message under the field (none clears it) and returns to pending.
    void updateError(const std::optional<std::string>& message);
    // Hides or shows the resend button until the next refresh.
    void allowResend(bool allowed);

    std::optional<bool> textField(UIKit::UITextField& textField, Foundation::NSRange shouldChangeCharactersIn,
                                  const std::string& replacementString) override;

protected:
    explicit SecondFactorView(UIKit::CGRect frame) : UIView(frame) {}
    explicit SecondFactorView(const Foundation::NSCoder& coder) : UIView(coder) {}
    void didCreate() override;

private:
    void configure();
    void createViews();
    std::shared_ptr<UIKit::UIView> createCodeStack();
    void setState(State state);
    void setResendTappable(bool tappable);
    void refreshUI();
    void resendTouchUpInside(UIKit::UIControl& sender);
    void submitTouchUpInside(UIKit::UIControl& sender);

    AuthenticationType authenticationType_ = SMS{};
    std::weak_ptr<SecondFactorViewDelegate> delegate_;
    SecondFactorViewModel viewModel_;
    State state_ = State::pending;
    bool resendTappable_ = true;
    std::shared_ptr<UIKit::UILabel> title_;
    std::shared_ptr<UIKit::UILabel> instructionLabel_;
    std::shared_ptr<FormField> verifyCodeFormField_;
    std::shared_ptr<UIKit::UILabel> errorMessageLabel_;
    std::shared_ptr<UIKit::UIButton> resendButton_;
    std::shared_ptr<RoundedButton> verifyButton_;
};

}  // namespace SiltraKit
