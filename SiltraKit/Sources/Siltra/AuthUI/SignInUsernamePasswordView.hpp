#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Text/UITextView.hpp"
#include "Platform/UIKit/Views/UILabel.hpp"
#include "Platform/UIKit/Views/UIView.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/HostTextFieldForwarding.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/SignInUsernamePasswordViewModel.hpp"
#include "SiltraKit/Sources/Siltra/Buttons/RoundedButton.hpp"
#include "SiltraKit/Sources/Siltra/Form/FormField.hpp"

namespace Foundation {
class NSCoder;
}

namespace SiltraKit {

// The linked phrases of the sign-in sentences; the raw values are the links' values.
enum class SignInLink { forgotUsername, forgotPassword, termsAndConditions };
SILTRAKIT_API std::string_view rawValue(SignInLink link);
SILTRAKIT_API std::optional<SignInLink> signInLinkFromRawValue(std::string_view rawValue);

// The field whose error line was just set.
enum class InlineError { usernameEmpty, passwordEmpty };

class SignInUsernamePasswordView;

// What the sign-in screen hands to the host.
class SignInUsernamePasswordViewDelegate {
public:
    virtual ~SignInUsernamePasswordViewDelegate() = default;
    // The user submitted; the completion, callable any time later, makes the screen valid again.
    virtual void signInUsernamePasswordViewDidSubmit(SignInUsernamePasswordView& view, const std::string& username,
                                                     const std::string& password, std::function<void()> completion) = 0;
    virtual void signInUsernamePasswordViewDidSelectLink(SignInUsernamePasswordView& view, SignInLink link) = 0;
    // On every proposed edit of either field: the field's error line as it now stands.
    virtual void signInUsernamePasswordViewDidUpdateInlineError(SignInUsernamePasswordView& view, InlineError error,
                                                                const std::optional<std::string>& message) = 0;
};

// The screen on which the user signs in with a username and a password, with the terms and the
// forgotten-credentials sentences below the button.
class SILTRAKIT_API SignInUsernamePasswordView : public UIKit::UIView,
                                                 public HostTextFieldForwarding,
                                                 public UIKit::UITextViewDelegate {
public:
    enum class State { pending, valid, working };

    static std::shared_ptr<SignInUsernamePasswordView> create(UIKit::CGRect frame = UIKit::CGRect::zero());
    // Built as in code; none when the coder fails.
    static std::shared_ptr<SignInUsernamePasswordView> create(const Foundation::NSCoder& coder);
    ~SignInUsernamePasswordView() override;

    // Held weakly.
    std::shared_ptr<SignInUsernamePasswordViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<SignInUsernamePasswordViewDelegate>& delegate) { delegate_ = delegate; }

    const std::shared_ptr<UIKit::UILabel>& signInLabel() const { return signInLabel_; }
    const std::shared_ptr<FormField>& usernameFormField() const { return usernameFormField_; }
    const std::shared_ptr<UIKit::UILabel>& usernameErrorLabel() const { return usernameErrorLabel_; }
    const std::shared_ptr<FormField>& passwordFormField() const { return passwordFormField_; }
    const std::shared_ptr<UIKit::UILabel>& passwordErrorLabel() const { return passwordErrorLabel_; }
    const std::shared_ptr<RoundedButton>& signInButton() const { return signInButton_; }
    const std::shared_ptr<UIKit::UITextView>& termsAndConditionsTextView() const { return termsAndConditionsTextView_; }
    const std::shared_ptr<UIKit::UITextView>& forgotCredentialsTextView() const { return forgotCredentialsTextView_; }

    // Empties both fields and disables the button; the error lines and the focus stay.
    void reset();

    std::optional<bool> textField(UIKit::UITextField& textField, Foundation::NSRange shouldChangeCharactersIn,
                                  const std::string& replacementString) override;
    std::optional<bool> textFieldShouldReturn(UIKit::UITextField& textField) override;
    std::optional<bool> textViewShouldInteractWith(UIKit::UITextView& textView, const Foundation::URL& url,
                                                   Foundation::NSRange characterRange) override;

protected:
    explicit SignInUsernamePasswordView(UIKit::CGRect frame) : UIView(frame) {}
    explicit SignInUsernamePasswordView(const Foundation::NSCoder& coder) : UIView(coder) {}
    void didCreate() override;

private:
    void configure();
    void createViews();
    std::shared_ptr<UIKit::UIView> createFieldStack(std::shared_ptr<FormField>& field,
                                                    std::shared_ptr<UIKit::UILabel>& errorLabel,
                                                    const std::string& labelText, const char* fieldIdentifier,
                                                    const char* errorIdentifier);
    std::shared_ptr<UIKit::UITextView> createLinkTextView(const std::shared_ptr<Foundation::NSAttributedString>& text,
                                                          UIKit::CGFloat minimumHeight);
    void updateState(State state);
    void didTapSignIn();
    void handleSignIn();

    SignInUsernamePasswordViewModel viewModel_;
    std::weak_ptr<SignInUsernamePasswordViewDelegate> delegate_;
    std::shared_ptr<UIKit::UILabel> signInLabel_;
    std::shared_ptr<FormField> usernameFormField_;
    std::shared_ptr<UIKit::UILabel> usernameErrorLabel_;
    std::shared_ptr<FormField> passwordFormField_;
    std::shared_ptr<UIKit::UILabel> passwordErrorLabel_;
    std::shared_ptr<RoundedButton> signInButton_;
    std::shared_ptr<UIKit::UITextView> termsAndConditionsTextView_;
    std::shared_ptr<UIKit::UITextView> forgotCredentialsTextView_;
    // A submission is out: edits leave the button disabled until the completion or a reset.
    bool working_ = false;
};

}  // namespace SiltraKit
