#pragma once

#include <cstdint>
#include <optional>

#include "Platform/Base/Export.hpp"

namespace Dispatch {

// A span of dispatch time in one of four units, or never (work scheduled after never does not run).
class PLATFORM_API DispatchTimeInterval {
public:
    enum class Case { seconds, milliseconds, microseconds, nanoseconds, never };

    static DispatchTimeInterval seconds(std::int64_t count) { return {Case::seconds, count}; }
    static DispatchTimeInterval milliseconds(std::int64_t count) { return {Case::milliseconds, count}; }
    static DispatchTimeInterval microseconds(std::int64_t count) { return {Case::microseconds, count}; }
    static DispatchTimeInterval nanoseconds(std::int64_t count) { return {Case::nanoseconds, count}; }
    static DispatchTimeInterval never() { return {Case::never, 0}; }

    Case case_() const { return case_value_; }
    // The count in the case's own unit; 0 for never.
    std::int64_t count() const { return count_; }
    // The span in nanoseconds (saturating), none for never.
    std::optional<std::int64_t> totalNanoseconds() const;

    // Equal spans are equal whatever their unit, as the original compares them.
    bool operator==(const DispatchTimeInterval& other) const { return totalNanoseconds() == other.totalNanoseconds(); }

private:
    DispatchTimeInterval(Case kind, std::int64_t count) : case_value_(kind), count_(count) {}

    Case case_value_;
    std::int64_t count_;
};

}  // namespace Dispatch
