#include <gtest/gtest.h>

#include <vector>

#include "Platform/Foundation/Text/NSAttributedString.hpp"
#include "Platform/UIKit/Application/UIApplication.hpp"
#include "Platform/UIKit/Text/TextLinkActions.hpp"
#include "Platform/UIKit/Text/UITextView.hpp"
#include "testing/RecordingTextFieldDelegate.hpp"
#include "testing/ScreenWindow.hpp"

namespace {

using Foundation::NSAttributedString;
using Foundation::NSMutableAttributedString;
using Foundation::NSRange;
using UIKit::UITextView;
using UIKit::UserActions::tapLink;

struct LinkDelegate : UIKit::UITextViewDelegate {
    std::optional<bool> textViewShouldInteractWith(UITextView&, const Foundation::URL& url, NSRange range) override {
        asked.push_back({url.absoluteString(), range});
        return answer;
    }
    std::vector<std::pair<std::string, NSRange>> asked;
    std::optional<bool> answer = false;
};

class TextViewLinks : public testing::Test {
protected:
    void SetUp() override {
        window->addSubview(view);
        // "Read the T&C" with the phrase after an emoji (two UTF-16 units), linked by text and by URL.
        auto text = NSMutableAttributedString::create("\U0001F600 Read the T&C or help");
        text->addAttribute(NSAttributedString::Key::link(), std::string("_terms_"), {11, 3});
        text->addAttribute(NSAttributedString::Key::link(), *Foundation::URL::create("https://example.com/help"),
                           {18, 4});
        view->setAttributedText(text);
        view->setDelegate(delegate);
    }
    std::size_t opened() const { return UIKit::UIApplication::shared()->openedURLs().size(); }

    std::shared_ptr<UIKit::UIWindow> window = Testing::shownWindow();
    std::shared_ptr<UITextView> view = UITextView::create({0, 0, 375, 200});
    std::shared_ptr<LinkDelegate> delegate = std::make_shared<LinkDelegate>();
};

TEST_F(TextViewLinks, aTappedLinkAsksTheDelegateWithItsURLAndRange) {
    auto before = opened();
    EXPECT_TRUE(tapLink(view, "_terms_"));
    EXPECT_TRUE(tapLink(view, "https://example.com/help"));
    ASSERT_EQ(delegate->asked.size(), 2u);
    EXPECT_EQ(delegate->asked[0], (std::pair<std::string, NSRange>{"_terms_", {11, 3}}));
    EXPECT_EQ(delegate->asked[1].second, (NSRange{18, 4}));
    EXPECT_EQ(opened(), before);
}

TEST_F(TextViewLinks, onlyAYesOrNoDelegateOpensTheLink) {
    auto before = opened();
    delegate->answer = true;
    tapLink(view, "_terms_");
    delegate->answer = std::nullopt;
    tapLink(view, "_terms_");
    view->setDelegate(nullptr);
    tapLink(view, "https://example.com/help");
    auto urls = UIKit::UIApplication::shared()->openedURLs();
    ASSERT_EQ(urls.size(), before + 3);
    EXPECT_EQ(urls[before].absoluteString(), "_terms_");
    EXPECT_EQ(urls[before + 2].absoluteString(), "https://example.com/help");
}

TEST_F(TextViewLinks, anAbsentLinkOrAnUnreachableViewTapsNothing) {
    EXPECT_FALSE(tapLink(view, "_other_"));
    EXPECT_FALSE(tapLink(view, "Read"));
    view->setHidden(true);
    EXPECT_FALSE(tapLink(view, "_terms_"));
    EXPECT_TRUE(delegate->asked.empty());
}

TEST_F(TextViewLinks, aColourOrFontSetAfterTheTextCoversItAndKeepsTheLinks) {
    auto colour = UIKit::UIColor{0.5, 0.25, 0, 1};
    auto font = UIKit::UIFont::systemFont(12);
    view->setTextColor(colour);
    view->setFont(font);
    auto text = view->attributedText();
    for (std::size_t at : {0u, 12u, 20u}) {
        ASSERT_NE(text->attribute(NSAttributedString::Key::foregroundColor(), at), nullptr);
        EXPECT_EQ(std::any_cast<UIKit::UIColor>(*text->attribute(NSAttributedString::Key::foregroundColor(), at)),
                  colour);
        EXPECT_NE(text->attribute(NSAttributedString::Key::font(), at), nullptr);
    }
    EXPECT_EQ(std::any_cast<std::string>(*text->attribute(NSAttributedString::Key::link(), 12)), "_terms_");
    EXPECT_EQ(text->attribute(NSAttributedString::Key::link(), 15), nullptr);
    EXPECT_TRUE(tapLink(view, "_terms_"));
}

TEST_F(TextViewLinks, thePlainTextReplacesTheAttributedOne) {
    view->setText("plain");
    auto text = view->attributedText();
    EXPECT_EQ(text->string(), "plain");
    EXPECT_EQ(text->attribute(NSAttributedString::Key::link(), 0), nullptr);
    EXPECT_FALSE(tapLink(view, "_terms_"));
}

TEST_F(TextViewLinks, theAttributedTextIsACopyBothWays) {
    auto text = view->attributedText();
    auto mutableText = std::dynamic_pointer_cast<NSMutableAttributedString>(text);
    ASSERT_NE(mutableText, nullptr);
    mutableText->removeAttribute(NSAttributedString::Key::link(), {0, mutableText->length()});
    EXPECT_TRUE(tapLink(view, "_terms_"));
}

}  // namespace
