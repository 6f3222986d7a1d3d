/*
 * Compiles patterns with ICU and runs them over UTF-8 text that is converted to UTF-16 for each
 * search. The compiled pattern is shared by all calls, while each call makes its own matcher,
 * which holds the changing search state. The first match, the list of matches and the count all go
 * through enumerateMatches and differ only in the visitor they pass; whole-string matching uses
 * ICU's separate full match.
 */
#include "Platform/Foundation/Text/NSRegularExpression.hpp"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <utility>

#include "Platform/Base/FatalError.hpp"

namespace Foundation {

// Defined here so that the header needs no ICU types.
struct NSRegularExpression::Compiled {
    std::unique_ptr<icu::RegexPattern> pattern;
};

namespace {

// The option bits differ from ICU's flag values, so each is translated through the table; a new
// option needs an entry here to have an effect.
std::uint32_t icuFlags(NSRegularExpression::Options options) {
    using O = NSRegularExpression::Options;
    static constexpr std::pair<O, std::uint32_t> mapping[] = {
        {O::caseInsensitive, UREGEX_CASE_INSENSITIVE}, {O::allowCommentsAndWhitespace, UREGEX_COMMENTS},
        {O::ignoreMetacharacters, UREGEX_LITERAL},     {O::dotMatchesLineSeparators, UREGEX_DOTALL},
        {O::anchorsMatchLines, UREGEX_MULTILINE},      {O::useUnixLineSeparators, UREGEX_UNIX_LINES},
        {O::useUnicodeWordBoundaries, UREGEX_UWORD},
    };
    std::uint32_t flags = 0;
    for (auto [option, flag] : mapping) {
        if (Base::contains(options, option)) flags |= flag;
    }
    return flags;
}

// ICU reports a start of -1 for a group that took no part in the match. Otherwise the end is
// exclusive: 2 and 5 give {2, 3}.
NSRange utf16Range(std::int32_t start, std::int32_t end) {
    if (start < 0) return {NSNotFound, 0};
    return {static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)};
}

}  // namespace

std::string NSRegularExpression::PatternError::description() const {
    return "The regular expression pattern is invalid (" + reason_ + " at offset " + std::to_string(offset_) + ")";
}

std::shared_ptr<NSRegularExpression> NSRegularExpression::create(const std::string& pattern, Options options) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError where{};
    std::unique_ptr<icu::RegexPattern> compiled(
        icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(pattern), icuFlags(options), where, status));
    if (U_FAILURE(status)) {
        // A negative offset, meaning no known position, becomes 0, as the cast to an unsigned type
        // would make it huge.
        throw PatternError(u_errorName(status), static_cast<std::size_t>(std::max(where.offset, 0)));
    }
    return std::shared_ptr<NSRegularExpression>(
        new NSRegularExpression(pattern, options, std::make_unique<const Compiled>(Compiled{std::move(compiled)})));
}

NSRegularExpression::NSRegularExpression(std::string pattern, Options options, std::unique_ptr<const Compiled> compiled)
    : pattern_(std::move(pattern)), options_(options), compiled_(std::move(compiled)) {}

// Defaulted here because destroying the unique_ptr needs the complete Compiled type.
NSRegularExpression::~NSRegularExpression() = default;

// ICU's count leaves out the whole match: "(a)(b)" gives 2. If no matcher can be made, the answer
// is 0.
std::size_t NSRegularExpression::numberOfCaptureGroups() const {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(compiled_->pattern->matcher(status));
    return U_SUCCESS(status) ? static_cast<std::size_t>(matcher->groupCount()) : 0;
}

// Calls visit(result) for each match in order while it returns true.
template <class Visit>
void NSRegularExpression::enumerateMatches(std::string_view text, MatchingOptions options, std::optional<NSRange> range,
                                           Visit&& visit) const {
    // The matcher refers to this string without copying it, so it must outlive the matcher.
    icu::UnicodeString input = icu::UnicodeString::fromUTF8(text);
    auto length = static_cast<std::size_t>(input.length());
    NSRange searched = range.value_or(NSRange{0, length});
    // Written as a subtraction so that a huge length cannot wrap past the check.
    if (searched.location > length || searched.length > length - searched.location) {
        Base::fatalError("NSRegularExpression: range out of bounds of the text");
    }
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(compiled_->pattern->matcher(input, status));
    if (U_FAILURE(status)) return;
    matcher->region(static_cast<std::int64_t>(searched.location), static_cast<std::int64_t>(searched.upperBound()),
                    status);
    // Transparent bounds let lookaround and word boundaries see text outside the range; the range
    // still limits where matches lie.
    matcher->useTransparentBounds(Base::contains(options, MatchingOptions::withTransparentBounds));
    // The option is negative and ICU's switch positive, hence the negation. By default "^" and "$"
    // match at the ends of the range.
    matcher->useAnchoringBounds(!Base::contains(options, MatchingOptions::withoutAnchoringBounds));
    bool anchored = Base::contains(options, MatchingOptions::anchored);
    auto expectedStart = static_cast<std::int32_t>(searched.location);
    // An ICU error during the search ends the loop like a missing match, and the matches already
    // visited stand.
    while (U_SUCCESS(status) && matcher->find(status) && U_SUCCESS(status)) {
        // Anchored matches must follow each other without a gap from the start of the range. For
        // "a" in "aaba" the matches at 0 and 1 pass; the next starts at 3 where 2 was expected, so
        // the search ends.
        if (anchored && matcher->start(status) != expectedStart) return;
        std::vector<NSRange> ranges;
        // The bound is inclusive because group 0 is the whole match, so the result is never
        // without a range.
        for (std::int32_t group = 0; group <= matcher->groupCount(); ++group) {
            ranges.push_back(utf16Range(matcher->start(group, status), matcher->end(group, status)));
        }
        if (!visit(NSTextCheckingResult(std::move(ranges)))) return;
        expectedStart = matcher->end(status);
    }
}

std::optional<NSTextCheckingResult> NSRegularExpression::firstMatch(std::string_view text, MatchingOptions options,
                                                                    std::optional<NSRange> range) const {
    std::optional<NSTextCheckingResult> first;
    enumerateMatches(text, options, range, [&](NSTextCheckingResult result) {
        first = std::move(result);
        // Returning false stops the enumeration, so the rest of the text is not searched.
        return false;
    });
    return first;
}

std::vector<NSTextCheckingResult> NSRegularExpression::matches(std::string_view text, MatchingOptions options,
                                                               std::optional<NSRange> range) const {
    std::vector<NSTextCheckingResult> all;
    enumerateMatches(text, options, range, [&](NSTextCheckingResult result) {
        all.push_back(std::move(result));
        return true;
    });
    return all;
}

std::size_t NSRegularExpression::numberOfMatches(std::string_view text, MatchingOptions options,
                                                 std::optional<NSRange> range) const {
    std::size_t count = 0;
    enumerateMatches(text, options, range, [&](const NSTextCheckingResult&) {
        ++count;
        return true;
    });
    return count;
}

// Not the same as checking whether the first match spans the text: for "a|ab" on "ab" a search
// stops at "a", while the full match goes on to the second alternative and succeeds. An ICU error
// counts as no match.
bool NSRegularExpression::matchesWholeString(std::string_view text) const {
    icu::UnicodeString input = icu::UnicodeString::fromUTF8(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(compiled_->pattern->matcher(input, status));
    if (U_FAILURE(status)) return false;
    bool matched = matcher->matches(status);
    return U_SUCCESS(status) && matched;
}

bool matchesWholeString(std::string_view text, const std::string& pattern) {
    // The pattern is compiled on every call; for repeated use, keep an NSRegularExpression
    // instead.
    return NSRegularExpression::create(pattern)->matchesWholeString(text);
}

}  // namespace Foundation
