#pragma once

#include <functional>
#include <memory>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Text/NSAttributedString.hpp"
#include "Platform/UIKit/Text/UITextView.hpp"
#include "Platform/UIKit/Views/UIView.hpp"

namespace Foundation {
class NSCoder;
}

namespace SiltraKit {

// A footer strip under an account form offering the other way in: one centred sentence whose phrase is
// a link. A tap on the phrase calls the handler; nothing is opened.
class SILTRAKIT_API SignInSupplementaryView : public UIKit::UIView, public UIKit::UITextViewDelegate {
public:
    enum class Variant { signIn, createAccount };

    static std::shared_ptr<SignInSupplementaryView> create(UIKit::CGRect frame = UIKit::CGRect::zero());
    // Built as in code; none when the coder fails.
    static std::shared_ptr<SignInSupplementaryView> create(const Foundation::NSCoder& coder);
    ~SignInSupplementaryView() override;

    // Held strongly: a handler that holds the view keeps both alive.
    const std::function<void()>& buttonHandler() const { return buttonHandler_; }
    void setButtonHandler(std::function<void()> handler) { buttonHandler_ = std::move(handler); }
    Variant variant() const { return variant_; }
    // Every write rebuilds the sentence, also of the same value.
    void setVariant(Variant variant);

    UIKit::CGSize intrinsicContentSize() override { return {noIntrinsicMetric, 100}; }
    std::optional<bool> textViewShouldInteractWith(UIKit::UITextView& textView, const Foundation::URL& url,
                                                   Foundation::NSRange characterRange) override;

    // The sentence of a variant, its phrase linked with the value "link".
    static std::shared_ptr<Foundation::NSMutableAttributedString> textWithLink(Variant variant);

protected:
    explicit SignInSupplementaryView(UIKit::CGRect frame);
    explicit SignInSupplementaryView(const Foundation::NSCoder& coder);
    void didCreate() override;

private:
    void configure();
    void configureSignInView();
    void configureText();

    std::function<void()> buttonHandler_;
    Variant variant_ = Variant::signIn;
    std::shared_ptr<UIKit::UITextView> signInTextView_;
};

}  // namespace SiltraKit
