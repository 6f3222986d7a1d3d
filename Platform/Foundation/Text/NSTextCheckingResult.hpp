#pragma once

#include <cstddef>
#include <vector>

#include "Platform/Foundation/Text/NSRange.hpp"

namespace Foundation {

// One match of a regular expression: the whole match, then each capture group, in UTF-16 units.
// A group that took no part in the match has the range {NSNotFound, 0}.
class NSTextCheckingResult {
public:
    explicit NSTextCheckingResult(std::vector<NSRange> ranges) : ranges_(std::move(ranges)) {}

    NSRange range() const { return ranges_.front(); }
    NSRange range(std::size_t at) const { return ranges_.at(at); }
    std::size_t numberOfRanges() const { return ranges_.size(); }

    bool operator==(const NSTextCheckingResult&) const = default;

private:
    std::vector<NSRange> ranges_;
};

}  // namespace Foundation
