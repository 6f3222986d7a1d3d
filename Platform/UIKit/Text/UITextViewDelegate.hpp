#pragma once

#include <optional>
#include <string>

#include "Platform/Foundation/Text/NSRange.hpp"
#include "Platform/Foundation/URL/URL.hpp"

namespace UIKit {

class UITextView;

// What a text view asks and tells its delegate while it edits. Every method is optional: a question
// answers none when not implemented, which counts as "yes".
class UITextViewDelegate {
public:
    virtual ~UITextViewDelegate() = default;

    virtual std::optional<bool> textViewShouldBeginEditing(UITextView&) { return std::nullopt; }
    virtual void textViewDidBeginEditing(UITextView&) {}
    virtual std::optional<bool> textViewShouldEndEditing(UITextView&) { return std::nullopt; }
    virtual void textViewDidEndEditing(UITextView&) {}
    virtual std::optional<bool> textView(UITextView&, Foundation::NSRange /*shouldChangeTextIn*/,
                                         const std::string& /*replacementText*/) {
        return std::nullopt;
    }
    virtual void textViewDidChange(UITextView&) {}
    virtual void textViewDidChangeSelection(UITextView&) {}
    // A tap on a link of the text: "yes" lets the application open the URL.
    virtual std::optional<bool> textViewShouldInteractWith(UITextView&, const Foundation::URL& /*url*/,
                                                           Foundation::NSRange /*characterRange*/) {
        return std::nullopt;
    }
};

}  // namespace UIKit
