/*
 * Shows one sentence with a linked phrase in a text view and turns a tap on that phrase into a
 * call of the stored handler. Both create paths build the text view in the constructor, and
 * didCreate then adds styling, delegate, constraints and text. The variant alone selects the
 * wording, so a change of variant only has to rebuild the text.
 */
#include "SiltraKit/Sources/Siltra/AuthUI/SupplementaryViews/SignInSupplementaryView.hpp"

#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/LinkedSentence.hpp"
#include "SiltraKit/Sources/Siltra/Extensions/UIViewExtensions.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraL10n.hpp"

namespace SiltraKit {

namespace Texts = SiltraL10n::CreateAccount;

std::shared_ptr<SignInSupplementaryView> SignInSupplementaryView::create(UIKit::CGRect frame) {
    return finishCreating(new SignInSupplementaryView(frame));
}

std::shared_ptr<SignInSupplementaryView> SignInSupplementaryView::create(const Foundation::NSCoder& coder) {
    if (coder.failsDecoding()) return nullptr;
    return finishCreating(new SignInSupplementaryView(coder), coder);
}

namespace {

std::shared_ptr<UIKit::UITextView> makeSignInTextView() {
    auto view = UIKit::UITextView::create();
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    view->setBackgroundColor(UIKit::UIColor::clear());
    view->setEditable(false);
    view->setScrollEnabled(false);
    return view;
}

}  // namespace

SignInSupplementaryView::SignInSupplementaryView(UIKit::CGRect frame)
    : UIView(frame), signInTextView_(makeSignInTextView()) {}

// Nothing of this class's own is read from the coder here: the text view is built anew and
// variant_ starts as signIn, just as with a frame.
SignInSupplementaryView::SignInSupplementaryView(const Foundation::NSCoder& coder)
    : UIView(coder), signInTextView_(makeSignInTextView()) {}

SignInSupplementaryView::~SignInSupplementaryView() = default;

// Setup waits until the constructor is done because configureSignInView needs a shared pointer to
// this view, which does not exist during construction.
void SignInSupplementaryView::didCreate() {
    UIView::didCreate();
    configure();
}

void SignInSupplementaryView::setVariant(Variant variant) {
    // Stored first, since configureText reads the member.
    variant_ = variant;
    configureText();
}

void SignInSupplementaryView::configure() {
    setBackgroundColor(SiltraAsset::Color::Background::tertiary().color());
    addBorder(*this, UIKit::UIRectEdge::top, SiltraAsset::Color::Background::divider().color(), 1.0);
    configureSignInView();
    configureText();
}

void SignInSupplementaryView::configureSignInView() {
    signInTextView_->setDelegate(sharedAs<SignInSupplementaryView>());
    addSubview(signInTextView_);
    // No bottom or height constraint is set: with scrolling off, the text view takes its height
    // from its text, starting 24 points below the top edge.
    UIKit::NSLayoutConstraint::activate({
        signInTextView_->leadingAnchor().constraintEqualTo(leadingAnchor()),
        signInTextView_->trailingAnchor().constraintEqualTo(trailingAnchor()),
        signInTextView_->topAnchor().constraintEqualTo(topAnchor(), 24),
    });
}

void SignInSupplementaryView::configureText() {
    LinkedSentence::show(*signInTextView_, textWithLink(variant_));
}

std::shared_ptr<Foundation::NSMutableAttributedString> SignInSupplementaryView::textWithLink(Variant variant) {
    const auto& phrase =
        variant == Variant::signIn ? Texts::ExistingAccount::signIn() : Texts::NoAccount::createAccount();
    // The same phrase is put into the sentence and named as the part to link, so the two agree in
    // every language. A phrase worded apart from the sentence might not be found in it.
    auto sentence = variant == Variant::signIn ? Texts::existingAccount(phrase) : Texts::noAccount(phrase);
    return LinkedSentence::make(sentence, {{phrase, "link"}});
}

// The URL and range are ignored because the sentence carries a single link.
std::optional<bool> SignInSupplementaryView::textViewShouldInteractWith(UIKit::UITextView&, const Foundation::URL&,
                                                                        Foundation::NSRange) {
    // A copy runs: the handler may replace itself while it runs.
    if (auto handler = buttonHandler_) handler();
    // False keeps the text view from following the "link" value itself; with no handler set, a tap
    // does nothing.
    return false;
}

}  // namespace SiltraKit
