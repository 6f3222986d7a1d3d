/*
 * Does the offset arithmetic behind editing, in UTF-16 units. Selections and replaced ranges pass
 * through characterRange(_:), which clamps them and looks them up in a boundary list built afresh
 * from the text on each call. setText and replace recompute length_ right after changing text_,
 * because the clamps rely on it.
 */
#include "Platform/UIKit/Text/UITextInput.hpp"

#include <algorithm>
#include <vector>

#include "Platform/Base/Text.hpp"

namespace UIKit {

namespace {

// Where each character of the text starts, in UTF-16 units, and the text's length last.
std::vector<std::size_t> characterBoundaries(const std::string& text) {
    // Starting with 0 keeps the list non-empty, so the searches below have an element to find even
    // in empty text. A one-unit letter followed by a two-unit emoji gives 0, 1, 3.
    std::vector<std::size_t> boundaries{0};
    for (const auto& character : Base::graphemes(text))
        boundaries.push_back(boundaries.back() + Base::utf16Length(character));
    return boundaries;
}

}  // namespace

void TextStorage::setText(std::string text) {
    text_ = std::move(text);
    length_ = Base::utf16Length(text_);
    if (selection_) selection_ = UITextRange{{length_}, {length_}};
}

std::optional<UITextRange> TextStorage::range(UITextPosition from, UITextPosition to) const {
    if (to < from) return std::nullopt;
    return UITextRange{{std::min(from.offset, length_)}, {std::min(to.offset, length_)}};
}

void TextStorage::setSelection(std::optional<UITextRange> selection) {
    auto clamped = selection ? range(selection->start, selection->end) : std::nullopt;
    if (!clamped) {
        selection_ = std::nullopt;
        return;
    }
    auto whole = characterRange(clamped->nsRange());
    selection_ = UITextRange{{whole.location}, {whole.location + whole.length}};
}

Foundation::NSRange TextStorage::characterRange(Foundation::NSRange range) const {
    auto boundaries = characterBoundaries(text_);
    auto start = std::min(range.location, length_);
    // Comparing with the units left after start avoids adding location and length, which could
    // wrap around for a huge length.
    auto end = start + std::min(range.length, length_ - start);
    // The boundary at or before the start; for a non-empty range, the one at or after the end.
    start = *std::prev(std::upper_bound(boundaries.begin(), boundaries.end(), start));
    // With boundaries 0, 1, 3, 4, the range {2, 1} has its start moved back to 1 and its end kept
    // at 3, giving {1, 2}.
    end = range.length == 0 ? start : *std::lower_bound(boundaries.begin(), boundaries.end(), end);
    return {start, end - start};
}

void TextStorage::replace(Foundation::NSRange range, std::string_view with) {
    auto whole = characterRange(range);
    text_ = Base::replacingUTF16Range(text_, whole.location, whole.length, with);
    length_ = Base::utf16Length(text_);
    // New text may join the character after it; the caret goes after the joined one.
    auto boundaries = characterBoundaries(text_);
    auto caret = *std::lower_bound(boundaries.begin(), boundaries.end(),
                                   std::min(whole.location + Base::utf16Length(with), length_));
    if (selection_) selection_ = UITextRange{{caret}, {caret}};
}

Foundation::NSRange TextStorage::editRange() const {
    if (selection_) return selection_->nsRange();
    return {length_, 0};
}

std::optional<Foundation::NSRange> TextStorage::backwardDeletionRange() const {
    auto range = characterRange(editRange());
    if (range.length > 0) return range;
    if (range.location == 0) return std::nullopt;
    // One unit back falls within the previous character, and an empty range snaps to that
    // character's start: with boundaries 0, 1, 3, a caret at 3 probes 2, gets 1 and yields {1, 2}.
    auto previous = characterRange({range.location - 1, 0}).location;
    return Foundation::NSRange{previous, range.location - previous};
}

UITextPosition TextStorage::characterBoundary(std::size_t offset) const {
    auto boundaries = characterBoundaries(text_);
    offset = std::min(offset, length_);
    auto after = std::lower_bound(boundaries.begin(), boundaries.end(), offset);
    if (*after == offset) return {offset};
    auto before = *std::prev(after);
    // A tie goes to the earlier boundary: offset 2 between 1 and 3 gives 1.
    return {offset - before <= *after - offset ? before : *after};
}

}  // namespace UIKit
