#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace TevoKit {

namespace detail {
// Not constexpr on purpose: reaching it while a format is checked stops the compilation with its name.
inline void theNumberOfPlaceholdersDiffersFromTheNumberOfValues() {}
}  // namespace detail

// The literal text of an interpolated message with one "{}" where each value goes, checked at compile
// time against the number of values. The pieces around the placeholders, empty ones included, are the
// message's literal segments.
template <class... Args>
class LogFormat {
public:
    static constexpr std::size_t count = sizeof...(Args);

    template <std::size_t N>
    consteval LogFormat(const char (&text)[N])  // NOLINT: implicit, as a literal
        : text_(text, N - 1) {
        std::size_t found = 0;
        for (std::size_t i = 0; i + 1 < text_.size(); ++i) {
            if (text_[i] != '{' || text_[i + 1] != '}') continue;
            if (found == count) detail::theNumberOfPlaceholdersDiffersFromTheNumberOfValues();
            placeholders_[found++] = i++;
        }
        if (found != count) detail::theNumberOfPlaceholdersDiffersFromTheNumberOfValues();
    }

    // The literal text before placeholder index, or after the last one when index is count.
    constexpr std::string_view piece(std::size_t index) const {
        std::size_t begin = index == 0 ? 0 : placeholders_[index - 1] + 2;
        std::size_t end = index == count ? text_.size() : placeholders_[index];
        return text_.substr(begin, end - begin);
    }

private:
    std::string_view text_;
    std::array<std::size_t, count> placeholders_{};
};

}  // namespace TevoKit
