#include "Platform/UIKit/Text/UITextInput.hpp"

#include <algorithm>

#include "Platform/Base/Text.hpp"

namespace UIKit {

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
    selection_ = selection ? range(selection->start, selection->end) : std::nullopt;
}

void TextStorage::replace(Foundation::NSRange range, std::string_view with) {
    auto start = std::min(range.location, length_);
    text_ = Base::replacingUTF16Range(text_, start, range.length, with);
    length_ = Base::utf16Length(text_);
    auto caret = std::min(start + Base::utf16Length(with), length_);
    if (selection_) selection_ = UITextRange{{caret}, {caret}};
}

Foundation::NSRange TextStorage::editRange() const {
    if (selection_) return selection_->nsRange();
    return {length_, 0};
}

std::optional<Foundation::NSRange> TextStorage::backwardDeletionRange() const {
    auto range = editRange();
    if (range.length > 0) return range;
    if (range.location == 0) return std::nullopt;
    auto before = Base::graphemes(Base::utf16Substring(text_, 0, range.location));
    auto last = Base::utf16Length(before.back());
    return Foundation::NSRange{range.location - last, last};
}

UITextPosition TextStorage::characterBoundary(std::size_t offset) const {
    std::size_t position = 0;
    for (const auto& character : Base::graphemes(text_)) {
        auto next = position + Base::utf16Length(character);
        if (next > offset) return {offset - position <= next - offset ? position : next};
        position = next;
    }
    return {position};
}

}  // namespace UIKit
