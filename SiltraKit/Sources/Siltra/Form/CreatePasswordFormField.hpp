#pragma once

#include <memory>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Views/UIProgressView.hpp"
#include "SiltraKit/Sources/Siltra/Form/FormField.hpp"
#include "SiltraKit/Sources/Siltra/Protocols/PasswordStrength.hpp"

namespace SiltraKit {

// The form row for choosing a new password: under the container a thin strength bar, a line with the
// minimum length or an error, and a line naming the rating. The password is rated on every proposed
// edit (as it will read after it), every selection change and at the end of editing.
class SILTRAKIT_API CreatePasswordFormField : public FormField {
public:
    // For the library's own use.
    enum class ValidationError { empty, tooShort };
    static std::string title(ValidationError error);

    static std::shared_ptr<CreatePasswordFormField> create(UIKit::CGRect frame = UIKit::CGRect::zero());
    static std::shared_ptr<CreatePasswordFormField> create(const Foundation::NSCoder& coder);

    // Shows the error until editing begins again; for the library's own use.
    void showError(ValidationError error);

    // The rating and its views, for the library's own use.
    PasswordStrength passwordStrength() const { return passwordStrength_; }
    const std::shared_ptr<UIKit::UILabel>& validationLabel();
    const std::shared_ptr<UIKit::UILabel>& strengthLabel();
    const std::shared_ptr<UIKit::UIProgressView>& passwordStrengthProgress();
    const std::shared_ptr<UIKit::UIStackView>& feedbackStack() const { return feedbackStack_; }

    using FormField::textField;
    using FormField::textFieldDidEndEditing;
    bool textFieldDidBeginEditing(UIKit::UITextField& textField) override;
    bool textFieldDidEndEditing(UIKit::UITextField& textField, DidEndEditingReason reason) override;
    std::optional<bool> textField(UIKit::UITextField& textField, Foundation::NSRange shouldChangeCharactersIn,
                                  const std::string& replacementString) override;
    bool textFieldDidChangeSelection(UIKit::UITextField& textField) override;

protected:
    explicit CreatePasswordFormField(UIKit::CGRect frame);
    explicit CreatePasswordFormField(const Foundation::NSCoder& coder);

    void sharedInit() override;
    void buildInterface() override;

private:
    static std::shared_ptr<UIKit::UIStackView> makeFeedbackStack();
    // Every assignment shows the rating, also an unchanged one.
    void setPasswordStrength(PasswordStrength strength);
    void rate(const std::optional<std::string>& password);
    void resetTextField();

    PasswordStrength passwordStrength_ = PasswordStrength::veryWeak;
    std::shared_ptr<UIKit::UILabel> validationLabel_;
    std::shared_ptr<UIKit::UILabel> strengthLabel_;
    std::shared_ptr<UIKit::UIStackView> feedbackStack_ = makeFeedbackStack();
    std::shared_ptr<UIKit::UIProgressView> passwordStrengthProgress_;
    PasswordStrengthEvaluator passwordStrengthEvaluator_;
};

}  // namespace SiltraKit
