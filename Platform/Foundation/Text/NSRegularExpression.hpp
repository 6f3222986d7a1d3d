#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Base/Error.hpp"
#include "Platform/Base/OptionSet.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"
#include "Platform/Foundation/Text/NSRange.hpp"
#include "Platform/Foundation/Text/NSTextCheckingResult.hpp"

namespace Foundation {

// A compiled ICU regular expression over UTF-8 text, with ranges in UTF-16 units. Immutable, so one
// expression may be used from several threads at once.
class PLATFORM_API NSRegularExpression : public NSObject {
public:
    enum class Options : unsigned {
        caseInsensitive = 1u << 0,
        allowCommentsAndWhitespace = 1u << 1,
        ignoreMetacharacters = 1u << 2,
        dotMatchesLineSeparators = 1u << 3,
        anchorsMatchLines = 1u << 4,
        useUnixLineSeparators = 1u << 5,
        useUnicodeWordBoundaries = 1u << 6,
    };
    enum class MatchingOptions : unsigned {
        anchored = 1u << 2,
        withTransparentBounds = 1u << 3,
        withoutAnchoringBounds = 1u << 4,
    };

    // Thrown when a pattern does not compile.
    class PLATFORM_API PatternError final : public Base::Error {
    public:
        PatternError(std::string reason, std::size_t offset) : reason_(std::move(reason)), offset_(offset) {}
        std::string description() const override;
        // Where in the pattern (UTF-16 units) compilation stopped, when known.
        std::size_t offset() const { return offset_; }

    private:
        std::string reason_;
        std::size_t offset_;
    };

    static std::shared_ptr<NSRegularExpression> create(const std::string& pattern, Options options = {});
    ~NSRegularExpression() override;

    const std::string& pattern() const { return pattern_; }
    Options options() const { return options_; }
    std::size_t numberOfCaptureGroups() const;

    // Searches the range of the text (the whole text when none is given); a range past the end of the
    // text is a programming error, as on the platform.
    std::optional<NSTextCheckingResult> firstMatch(std::string_view text, MatchingOptions options = {},
                                                   std::optional<NSRange> range = std::nullopt) const;
    std::vector<NSTextCheckingResult> matches(std::string_view text, MatchingOptions options = {},
                                              std::optional<NSRange> range = std::nullopt) const;
    std::size_t numberOfMatches(std::string_view text, MatchingOptions options = {},
                                std::optional<NSRange> range = std::nullopt) const;

    // Whether the whole text is one match, as a "SELF MATCHES" predicate decides.
    bool matchesWholeString(std::string_view text) const;

private:
    struct Compiled;
    NSRegularExpression(std::string pattern, Options options, std::unique_ptr<const Compiled> compiled);

    template <class Visit>
    void enumerateMatches(std::string_view text, MatchingOptions options, std::optional<NSRange> range,
                          Visit&& visit) const;

    std::string pattern_;
    Options options_;
    std::unique_ptr<const Compiled> compiled_;
};

BASE_OPTION_SET(NSRegularExpression::Options)
BASE_OPTION_SET(NSRegularExpression::MatchingOptions)

// The platform's `NSPredicate(format: "SELF MATCHES %@", pattern)` evaluated on the text: the pattern,
// compiled for this call with no options, must match the whole text. Throws PatternError for a pattern
// that does not compile.
PLATFORM_API bool matchesWholeString(std::string_view text, const std::string& pattern);

}  // namespace Foundation
