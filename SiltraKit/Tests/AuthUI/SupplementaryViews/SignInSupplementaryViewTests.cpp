/*
 * Checks a strip that shows one sentence with a tappable phrase. Writing the variant rebuilds the
 * sentence and its link, and a tap on the phrase runs the handler instead of opening a URL. Each
 * test gets a new strip inside a shown window; the texts are read back from the attributed string
 * and the layout from the constraints. The most delicate case is a handler that replaces itself
 * while it is running.
 */
#include <gtest/gtest.h>

#include "Platform/Base/Text.hpp"
#include "Platform/Foundation/Text/NSRange.hpp"
#include "Platform/UIKit/Application/UIApplication.hpp"
#include "Platform/UIKit/Application/UIWindow.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Text/TextLinkActions.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/LinkedSentence.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/SupplementaryViews/SignInSupplementaryView.hpp"
#include "SiltraKit/Sources/Siltra/Extensions/UIViewExtensions.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraL10n.hpp"
#include "testing/RecordingTextFieldDelegate.hpp"
#include "testing/ScreenWindow.hpp"

namespace {

using Foundation::NSAttributedString;
using SiltraKit::SignInSupplementaryView;
using Variant = SignInSupplementaryView::Variant;
namespace Texts = SiltraKit::SiltraL10n::CreateAccount;
namespace Colors = SiltraKit::SiltraAsset::Color;

class SupplementaryStrip : public testing::Test {
protected:
    void SetUp() override { window->addSubview(strip); }

    // Returns the first text view among the direct subviews, or null. The first test asserts that
    // it exists; the others use the result without checking.
    std::shared_ptr<UIKit::UITextView> textView() {
        for (const auto& subview : strip->subviews())
            if (auto text = std::dynamic_pointer_cast<UIKit::UITextView>(subview)) return text;
        return nullptr;
    }
    // The text of the link "link" in the shown sentence.
    std::optional<std::string> linkedPhrase() {
        auto text = textView()->attributedText();
        for (const auto& run : text->runs())
            if (run.attributes.contains(NSAttributedString::Key::link()))
                return Base::utf16Substring(text->string(), run.range.location, run.range.length);
        return std::nullopt;
    }
    std::size_t opened() const { return UIKit::UIApplication::shared()->openedURLs().size(); }

    std::shared_ptr<UIKit::UIWindow> window = Testing::shownWindow();
    std::shared_ptr<SignInSupplementaryView> strip = SignInSupplementaryView::create({{0, 0}, {320, 100}});
};

TEST_F(SupplementaryStrip, showsTheExistingAccountSentenceWithItsPhraseLinked) {
    ASSERT_NE(textView(), nullptr);
    auto phrase = Texts::ExistingAccount::signIn();
    EXPECT_EQ(textView()->text(), Texts::existingAccount(phrase));
    EXPECT_EQ(linkedPhrase(), phrase);
    auto range = Foundation::rangeOf(phrase, textView()->text());
    // The cast needs the exact stored type: a link value stored as a character pointer would throw
    // here instead of comparing equal.
    EXPECT_EQ(std::any_cast<std::string>(
                  *textView()->attributedText()->attribute(NSAttributedString::Key::link(), range->location)),
              "link");
    EXPECT_EQ(textView()->textColor(), Colors::Content::secondary().color());
    EXPECT_EQ(textView()->textAlignment(), UIKit::NSTextAlignment::center);
    EXPECT_EQ(
        std::any_cast<UIKit::UIColor>(textView()->linkTextAttributes().at(NSAttributedString::Key::foregroundColor())),
        Colors::Content::highlight().color());
    EXPECT_FALSE(textView()->isEditable());
    EXPECT_FALSE(textView()->isScrollEnabled());
}

TEST_F(SupplementaryStrip, isATertiaryStripWithADividerAndAHeightOf100) {
    EXPECT_EQ(strip->backgroundColor(), Colors::Background::tertiary().color());
    std::shared_ptr<UIKit::UIView> divider;
    for (const auto& subview : strip->subviews())
        if (subview->tag() == SiltraKit::borderViewTag) divider = subview;
    ASSERT_NE(divider, nullptr);
    EXPECT_EQ(divider->backgroundColor(), Colors::Background::divider().color());
    // The strip asks for a height of 100 but leaves its width to the surrounding layout.
    EXPECT_EQ(strip->intrinsicContentSize(), (UIKit::CGSize{UIKit::UIView::noIntrinsicMetric, 100}));
}

TEST_F(SupplementaryStrip, theSentenceHangs24PointsFromTheTopAcrossTheWidth) {
    int toText = 0;
    for (const auto& constraint : strip->constraints()) {
        if (constraint->firstItem() != textView()) continue;
        ++toText;
        EXPECT_EQ(constraint->secondItem(), strip);
        // The text has no bottom constraint, so its height is not tied to the height of the strip.
        EXPECT_NE(constraint->firstAttribute(), UIKit::NSLayoutAttribute::bottom);
        EXPECT_EQ(constraint->constant(), constraint->firstAttribute() == UIKit::NSLayoutAttribute::top ? 24 : 0);
    }
    // The count keeps the loop from passing on nothing: one top constraint with 24 and two others
    // with 0 are expected.
    EXPECT_EQ(toText, 3);
}

TEST_F(SupplementaryStrip, everyWriteOfTheVariantRebuildsTheSentence) {
    strip->setVariant(Variant::createAccount);
    EXPECT_EQ(textView()->text(), Texts::noAccount(Texts::NoAccount::createAccount()));
    EXPECT_EQ(linkedPhrase(), Texts::NoAccount::createAccount());
    strip->setVariant(Variant::signIn);
    EXPECT_EQ(textView()->text(), Texts::existingAccount(Texts::ExistingAccount::signIn()));

    // Spoils the colour on purpose. Writing the variant that is already set must bring it back, so
    // the setter may not return early for an equal value.
    textView()->setTextColor(UIKit::UIColor::white());
    strip->setVariant(Variant::signIn);
    EXPECT_EQ(textView()->textColor(), Colors::Content::secondary().color());
}

TEST_F(SupplementaryStrip, aTapOnThePhraseRunsTheHandlerAndOpensNothing) {
    auto before = opened();
    // The tap is still reported as done when no handler is set; a missing handler is an allowed
    // state.
    EXPECT_TRUE(UIKit::UserActions::tapLink(textView(), "link"));  // without a handler
    int taps = 0;
    strip->setButtonHandler([&] { ++taps; });
    UIKit::UserActions::tapLink(textView(), "link");
    UIKit::UserActions::tapLink(textView(), "link");
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(opened(), before);
}

TEST_F(SupplementaryStrip, aHandlerThatReplacesItselfFinishesItsRun) {
    // Each handler swaps the strip to the other variant and hands it the other handler, as a host that
    // moves between its two forms with one strip does.
    std::vector<std::string> runs;
    // Both are declared before either is assigned, because each handler names the other. The
    // capture by reference makes each one read the other's final value when it runs.
    std::function<void()> toCreateAccount, toSignIn;
    // Sixty-four characters exceed the small-string buffer of the common standard libraries, so
    // this capture owns heap memory that is released with the handler.
    toCreateAccount = [&, capture = std::string(64, 'c')] {
        strip->setVariant(Variant::createAccount);
        strip->setButtonHandler(toSignIn);
        // Read after the handler has been replaced. This works only if the strip keeps the running
        // handler alive until it returns.
        runs.push_back(capture.substr(0, 1));
    };
    toSignIn = [&, capture = std::string(64, 's')] {
        strip->setVariant(Variant::signIn);
        strip->setButtonHandler(toCreateAccount);
        runs.push_back(capture.substr(0, 1));
    };
    strip->setButtonHandler(toCreateAccount);
    for (int tap = 0; tap < 3; ++tap) EXPECT_TRUE(UIKit::UserActions::tapLink(textView(), "link"));
    // The first tap runs "c" and installs the other handler, the second runs "s", and the third
    // runs "c" again, which leaves the strip on the account creation variant.
    EXPECT_EQ(runs, (std::vector<std::string>{"c", "s", "c"}));
    EXPECT_EQ(strip->variant(), Variant::createAccount);
}

TEST(SignInSupplementaryViewText, aSentenceWithoutItsPhraseHasNoLink) {
    // "Sign in" does not occur in this sentence, since "signed" differs in case and ending. The
    // sentence is kept whole and gets no link.
    auto text = SiltraKit::LinkedSentence::make("Already signed up?", {{"Sign in", "link"}});
    EXPECT_EQ(text->string(), "Already signed up?");
    for (const auto& run : text->runs()) EXPECT_FALSE(run.attributes.contains(NSAttributedString::Key::link()));
}

}  // namespace
