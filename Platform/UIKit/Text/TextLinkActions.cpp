/*
 * Finds the first link in a text view whose URL matches a given text, then lets the delegate
 * decide whether the application opens it.
 */
#include "Platform/UIKit/Text/TextLinkActions.hpp"

#include <any>
#include <optional>

#include "Platform/Foundation/Text/NSAttributedString.hpp"
#include "Platform/UIKit/Application/UIApplication.hpp"
#include "Platform/UIKit/Gestures/UserActions.hpp"
#include "Platform/UIKit/Text/UITextView.hpp"

namespace UIKit::UserActions {

namespace {

// The URL a link attribute stands for.
std::optional<Foundation::URL> linkURL(const std::any& value) {
    // A link may be stored as a URL or as text; the pointer casts test for each without throwing,
    // and another type counts as no link.
    if (auto url = std::any_cast<Foundation::URL>(&value)) return *url;
    if (auto text = std::any_cast<std::string>(&value)) return Foundation::URL::create(*text);
    return std::nullopt;
}

}  // namespace

bool tapLink(const std::shared_ptr<UITextView>& view, std::string_view value) {
    if (!reachesInside(view)) return false;
    // This pointer has to stay in scope, as runs refers into the text it holds.
    auto text = view->attributedText();
    const auto& runs = text->runs();
    for (std::size_t index = 0; index < runs.size(); ++index) {
        auto found = runs[index].attributes.find(Foundation::NSAttributedString::Key::link());
        if (found == runs[index].attributes.end()) continue;
        auto url = linkURL(found->second);
        if (!url || url->absoluteString() != value) continue;
        // A link split over several runs is one range.
        Foundation::NSRange range = runs[index].range;
        for (auto next = index + 1; next < runs.size(); ++next) {
            auto more = runs[next].attributes.find(Foundation::NSAttributedString::Key::link());
            // Runs are joined while the URL stays equal: runs of 3 and 4 units starting at 10 give
            // the range at 10 with length 7.
            if (more == runs[next].attributes.end() || linkURL(more->second) != url) break;
            range.length += runs[next].range.length;
        }
        auto delegate = view->delegate();
        if (!delegate || delegate->textViewShouldInteractWith(*view, *url, range).value_or(true))
            UIApplication::shared()->open(*url);
        // The result is true even when the delegate refuses, since the link was there to tap.
        return true;
    }
    return false;
}

}  // namespace UIKit::UserActions
