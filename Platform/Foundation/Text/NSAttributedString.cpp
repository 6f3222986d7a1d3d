/*
 * Keeps a text together with an ordered list of runs, each holding the attributes of one span. The
 * runs are never empty and cover the text without gaps or overlaps, and both lookup and editing
 * depend on that. An edit checks its range, splits runs at the range's two ends and then changes
 * the whole runs in between. Runs are not merged again, so neighbours may carry equal attributes.
 */
#include "Platform/Foundation/Text/NSAttributedString.hpp"

#include "Platform/Base/FatalError.hpp"
#include "Platform/Base/Text.hpp"

namespace Foundation {

std::shared_ptr<NSAttributedString> NSAttributedString::create(std::string string, Attributes attributes) {
    // The constructor is protected, so make_shared could not call it.
    return std::shared_ptr<NSAttributedString>(new NSAttributedString(std::move(string), std::move(attributes)));
}

// The length is measured on string_, not on the parameter, which has been moved from; this needs
// string_ to be declared before length_.
NSAttributedString::NSAttributedString(std::string string, Attributes attributes)
    : string_(std::move(string)), length_(Base::utf16Length(string_)) {
    if (length_ > 0) runs_.push_back({{0, length_}, std::move(attributes)});
}

NSAttributedString::~NSAttributedString() = default;

const NSAttributedString::Attributes& NSAttributedString::attributes(std::size_t at) const {
    // As the runs are in order and without gaps, the first one ending after the index contains it.
    for (const auto& run : runs_)
        if (at < run.range.upperBound()) return run.attributes;
    Base::fatalError("NSAttributedString: index " + std::to_string(at) + " out of bounds");
}

// The pointer leads into the run's own map, so it should not be kept across a later edit.
const std::any* NSAttributedString::attribute(const Key& key, std::size_t at) const {
    const auto& found = attributes(at);
    auto value = found.find(key);
    return value == found.end() ? nullptr : &value->second;
}

// An offset on a run boundary, or at either end of the text, changes nothing. Splitting {0, 5} at
// 2 gives {0, 2} and {2, 3}, both with the same attributes.
void NSAttributedString::splitAt(std::size_t offset) {
    for (auto run = runs_.begin(); run != runs_.end(); ++run) {
        if (offset <= run->range.location || offset >= run->range.upperBound()) continue;
        // The tail must be built before the run is shortened, because it reads the old upper
        // bound.
        Run tail{{offset, run->range.upperBound() - offset}, run->attributes};
        run->range.length = offset - run->range.location;
        runs_.insert(run + 1, std::move(tail));
        // The insertion invalidates the iterator, and at most one run can contain the offset.
        return;
    }
}

// Subtracting instead of adding avoids wraparound: with length 5, a range at 4 with the largest
// possible length would otherwise seem to end at 3. An empty range at the very end passes.
NSRange NSAttributedString::checked(NSRange range) const {
    if (range.location > length_ || range.length > length_ - range.location)
        Base::fatalError("NSAttributedString: range out of bounds");
    return range;
}

std::shared_ptr<NSMutableAttributedString> NSMutableAttributedString::create(std::string string,
                                                                             Attributes attributes) {
    return std::shared_ptr<NSMutableAttributedString>(
        new NSMutableAttributedString(std::move(string), std::move(attributes)));
}

void NSMutableAttributedString::addAttribute(const Key& name, std::any value, NSRange range) {
    for (auto* attributes : attributesSplitTo(range)) (*attributes)[name] = value;
}

void NSMutableAttributedString::removeAttribute(const Key& name, NSRange range) {
    for (auto* attributes : attributesSplitTo(range)) attributes->erase(name);
}

// For one run {0, 5} and the range {1, 3}, the splits at 1 and 4 leave {0, 1}, {1, 3} and {4, 1},
// and the middle one is returned. An empty range returns nothing.
std::vector<NSAttributedString::Attributes*> NSMutableAttributedString::attributesSplitTo(NSRange range) {
    range = checked(range);
    splitAt(range.location);
    splitAt(range.upperBound());
    // Pointers are gathered only after both splits, since an insertion can move the runs; they
    // hold until the next split.
    std::vector<Attributes*> inside;
    for (auto& run : runs_)
        if (run.range.location >= range.location && run.range.upperBound() <= range.upperBound())
            inside.push_back(&run.attributes);
    return inside;
}

}  // namespace Foundation
