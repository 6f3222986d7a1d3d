#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Text/UITextFieldDelegate.hpp"
#include "Platform/UIKit/Views/UILabel.hpp"
#include "Platform/UIKit/Views/UIView.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/CreateAccountUsernamePasswordViewModel.hpp"
#include "SiltraKit/Sources/Siltra/Buttons/RoundedButton.hpp"
#include "SiltraKit/Sources/Siltra/Form/CreatePasswordFormField.hpp"
#include "SiltraKit/Sources/Siltra/Form/FormField.hpp"

namespace Foundation {
class NSCoder;
}

namespace SiltraKit {

class CreateAccountUsernamePasswordView;

// What the create-account screen hands to the host.
class CreateAccountUsernamePasswordViewDelegate {
public:
    virtual ~CreateAccountUsernamePasswordViewDelegate() = default;
    // The user submitted; the completion, callable any time later, makes the screen valid again.
    virtual void createAccountUsernamePasswordViewDidSubmit(CreateAccountUsernamePasswordView& view,
                                                            const std::string& email, const std::string& username,
                                                            const std::string& password,
                                                            std::function<void()> completion) = 0;
};

// The screen on which the user creates an account with an e-mail address, a username and a password.
// Each field is checked when the user leaves it; the button follows every edit and caret move, except
// while a submission is out: then it stays disabled until the completion or a reset.
class SILTRAKIT_API CreateAccountUsernamePasswordView : public UIKit::UIView, public UIKit::UITextFieldDelegate {
public:
    enum class State { pending, valid, working };

    static std::shared_ptr<CreateAccountUsernamePasswordView> create(UIKit::CGRect frame = UIKit::CGRect::zero());
    // Built as in code; none when the coder fails.
    static std::shared_ptr<CreateAccountUsernamePasswordView> create(const Foundation::NSCoder& coder);
    ~CreateAccountUsernamePasswordView() override;

    // Held weakly.
    std::shared_ptr<CreateAccountUsernamePasswordViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<CreateAccountUsernamePasswordViewDelegate>& delegate) {
        delegate_ = delegate;
    }
    // Writing a view replaces only the reference: the layout keeps the view it was built with.
    const std::shared_ptr<UIKit::UILabel>& createAccountLabel() const { return createAccountLabel_; }
    void setCreateAccountLabel(std::shared_ptr<UIKit::UILabel> label) { createAccountLabel_ = std::move(label); }
    const std::shared_ptr<FormField>& emailFormField() const { return emailFormField_; }
    void setEmailFormField(std::shared_ptr<FormField> field) { emailFormField_ = std::move(field); }
    const std::shared_ptr<UIKit::UILabel>& emailErrorLabel() const { return emailErrorLabel_; }
    void setEmailErrorLabel(std::shared_ptr<UIKit::UILabel> label) { emailErrorLabel_ = std::move(label); }
    const std::shared_ptr<FormField>& usernameFormField() const { return usernameFormField_; }
    void setUsernameFormField(std::shared_ptr<FormField> field) { usernameFormField_ = std::move(field); }
    const std::shared_ptr<UIKit::UILabel>& usernameErrorLabel() const { return usernameErrorLabel_; }
    void setUsernameErrorLabel(std::shared_ptr<UIKit::UILabel> label) { usernameErrorLabel_ = std::move(label); }
    const std::shared_ptr<CreatePasswordFormField>& passwordFormField() const { return passwordFormField_; }
    void setPasswordFormField(std::shared_ptr<CreatePasswordFormField> field) { passwordFormField_ = std::move(field); }
    const std::shared_ptr<RoundedButton>& createAccountButton() const { return createAccountButton_; }
    void setCreateAccountButton(std::shared_ptr<RoundedButton> button) { createAccountButton_ = std::move(button); }
    bool autoFillUsernameEnabled() const { return autoFillUsernameEnabled_; }
    void setAutoFillUsernameEnabled(bool enabled) { autoFillUsernameEnabled_ = enabled; }

    // Empties the three fields and disables the button; error lines and the password's rating stay.
    void reset();
    void didMoveToSuperview() override;

    std::optional<bool> textField(UIKit::UITextField& textField, Foundation::NSRange shouldChangeCharactersIn,
                                  const std::string& replacementString) override;
    std::optional<bool> textFieldShouldReturn(UIKit::UITextField& textField) override;
    bool textFieldDidChangeSelection(UIKit::UITextField& textField) override;
    bool textFieldDidBeginEditing(UIKit::UITextField& textField) override;
    using UIKit::UITextFieldDelegate::textFieldDidEndEditing;
    bool textFieldDidEndEditing(UIKit::UITextField& textField, DidEndEditingReason reason) override;

protected:
    explicit CreateAccountUsernamePasswordView(UIKit::CGRect frame);
    explicit CreateAccountUsernamePasswordView(const Foundation::NSCoder& coder);
    void didCreate() override;

private:
    void makeViews();
    void configure();
    void createViews();
    void updateState(State state);
    void submitCreateAccount();
    bool canAutoFillUsername() const;
    void validatePassword(const std::string& password);
    bool validateEmail(const std::string& email);
    void validateUsername(const std::string& username);

    CreateAccountUsernamePasswordViewModel viewModel_;
    std::weak_ptr<CreateAccountUsernamePasswordViewDelegate> delegate_;
    std::shared_ptr<UIKit::UILabel> createAccountLabel_;
    std::shared_ptr<FormField> emailFormField_;
    std::shared_ptr<UIKit::UILabel> emailErrorLabel_;
    std::shared_ptr<FormField> usernameFormField_;
    std::shared_ptr<UIKit::UILabel> usernameErrorLabel_;
    std::shared_ptr<CreatePasswordFormField> passwordFormField_;
    std::shared_ptr<RoundedButton> createAccountButton_;
    bool autoFillUsernameEnabled_ = false;
    bool working_ = false;
};

}  // namespace SiltraKit
