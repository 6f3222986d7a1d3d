#pragma once

#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Text/NSRange.hpp"

namespace UIKit {

// A place in a text input's text, in UTF-16 units from its start.
struct UITextPosition {
    std::size_t offset = 0;
    auto operator<=>(const UITextPosition&) const = default;
};

// A span between two positions of a text input; empty for a caret.
struct UITextRange {
    UITextPosition start;
    UITextPosition end;
    bool isEmpty() const { return start == end; }
    Foundation::NSRange nsRange() const { return {start.offset, end.offset - start.offset}; }
    bool operator==(const UITextRange&) const = default;
};

enum class UITextAutocapitalizationType { none, words, sentences, allCharacters };
enum class UITextAutocorrectionType { default_, no, yes };
enum class UIKeyboardType {
    default_,
    asciiCapable,
    numbersAndPunctuation,
    URL,
    numberPad,
    phonePad,
    namePhonePad,
    emailAddress,
    decimalPad,
    twitter,
    webSearch,
    asciiCapableNumberPad,
};
enum class UIReturnKeyType {
    default_,
    go,
    google,
    join,
    next,
    route,
    search,
    send,
    yahoo,
    done,
    emergencyCall,
    continue_
};

// What a text input holds, so that the system can offer matching entries.
struct UITextContentType {
    std::string rawValue;
    static UITextContentType username() { return {"username"}; }
    static UITextContentType password() { return {"password"}; }
    static UITextContentType newPassword() { return {"new-password"}; }
    static UITextContentType oneTimeCode() { return {"one-time-code"}; }
    static UITextContentType emailAddress() { return {"email"}; }
    static UITextContentType telephoneNumber() { return {"tel"}; }
    static UITextContentType name() { return {"name"}; }
    bool operator==(const UITextContentType&) const = default;
};

// The text and selection that text fields and text views share, with the edits both make.
class PLATFORM_API TextStorage {
public:
    const std::string& text() const { return text_; }
    // Keeps a selection, moved to the end of the new text.
    void setText(std::string text);
    std::size_t length() const { return length_; }
    const std::optional<UITextRange>& selection() const { return selection_; }
    // Clamped to the text as range(from:to:) does, then snapped to whole characters as
    // characterRange(_:) does; positions out of order leave no selection.
    void setSelection(std::optional<UITextRange> selection);

    // Clamped to the text; none when the positions are out of order.
    std::optional<UITextRange> range(UITextPosition from, UITextPosition to) const;
    // The range clamped to the text and widened to whole characters (extended grapheme clusters); an
    // empty range inside a character becomes the caret before it.
    Foundation::NSRange characterRange(Foundation::NSRange range) const;
    // Replaces the range's whole characters; a selection becomes the caret after the new text.
    void replace(Foundation::NSRange range, std::string_view with);
    // Where typing goes: the selection, else the end.
    Foundation::NSRange editRange() const;
    // What a backward delete removes: a non-empty selection, else the character before the caret;
    // none at the start.
    std::optional<Foundation::NSRange> backwardDeletionRange() const;
    // The position at the character boundary nearest to the offset.
    UITextPosition characterBoundary(std::size_t offset) const;

private:
    std::string text_;
    std::size_t length_ = 0;
    std::optional<UITextRange> selection_;
};

}  // namespace UIKit
