/*
 * Turns a sentence and its phrase-link pairs into attributed text, then puts such text into a text
 * view in the theme's style.
 */
#include "SiltraKit/Sources/Siltra/AuthUI/LinkedSentence.hpp"

#include "Platform/Foundation/Text/NSRange.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "SiltraKit/Sources/Siltra/SemanticText/ScalableFontTheme.hpp"

namespace SiltraKit::LinkedSentence {

std::shared_ptr<Foundation::NSMutableAttributedString> make(
    const std::string& sentence, const std::vector<std::pair<std::string, std::string>>& phrasesAndLinks) {
    auto text = Foundation::NSMutableAttributedString::create(sentence);
    // Attributes leave the characters as they are, so a range found in the plain sentence fits the
    // attributed text however many links were added before.
    for (const auto& [phrase, link] : phrasesAndLinks)
        if (auto range = Foundation::rangeOf(phrase, sentence))
            text->addAttribute(Foundation::NSAttributedString::Key::link(), link, *range);
    return text;
}

void show(UIKit::UITextView& view, const std::shared_ptr<Foundation::NSAttributedString>& sentence) {
    // Must come first: assigning attributed text resets the view's font, colour and alignment.
    view.setAttributedText(sentence);
    view.setTextColor(SiltraAsset::Color::Content::secondary().color());
    view.setFont(themedFont(SiltraTextStyle::caption1()));
    view.setTextAlignment(UIKit::NSTextAlignment::center);
    view.setLinkTextAttributes(
        {{Foundation::NSAttributedString::Key::foregroundColor(), SiltraAsset::Color::Content::highlight().color()}});
}

}  // namespace SiltraKit::LinkedSentence
