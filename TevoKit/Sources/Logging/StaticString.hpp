#pragma once

#include <cstddef>
#include <string_view>

namespace TevoKit {

// Text fixed where a log call is written, such as __FILE__ or "save(_:)". Only a string literal makes
// one, so a message can keep the text without owning it and it never dangles.
class StaticString {
public:
    template <std::size_t N>
    consteval StaticString(const char (&text)[N])  // NOLINT: implicit, as a literal
        : text_(text, N - 1) {}

    std::string_view view() const { return text_; }
    operator std::string_view() const { return text_; }  // NOLINT: reads as text wherever text is wanted

    bool operator==(const StaticString& other) const { return text_ == other.text_; }

private:
    std::string_view text_;
};

}  // namespace TevoKit
