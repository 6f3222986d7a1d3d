#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Text/NSAttributedString.hpp"
#include "Platform/UIKit/Text/UITextView.hpp"

// The account screens' sentences with linked phrases.
namespace SiltraKit::LinkedSentence {

// The sentence with each link value (a plain text) on the first occurrence of its phrase, in UTF-16
// units; a phrase the sentence lacks (a translation without it) gets no link.
SILTRAKIT_API std::shared_ptr<Foundation::NSMutableAttributedString> make(
    const std::string& sentence, const std::vector<std::pair<std::string, std::string>>& phrasesAndLinks);

// Shows the sentence in the theme's small secondary text, centred, with links in the highlight colour.
SILTRAKIT_API void show(UIKit::UITextView& view, const std::shared_ptr<Foundation::NSAttributedString>& sentence);

}  // namespace SiltraKit::LinkedSentence
