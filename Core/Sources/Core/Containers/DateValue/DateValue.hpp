#pragma once

#include <concepts>
#include <functional>

#include "Core/Sources/Core/Containers/DateValue/DateCodingStrategy.hpp"
#include "Platform/Base/Hashing.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"
#include "Platform/Foundation/Time/Date.hpp"

namespace Core {

// A date field that keeps the exact form it was coded in beside the date, so a record decodes and
// encodes again without its date text changing. Coded as the bare raw value.
template <DateCodingStrategy Strategy>
class DateValue {
public:
    using RawValue = typename Strategy::RawValue;

    explicit DateValue(RawValue value) : value_(std::move(value)), date_(Strategy::decode(value_)) {}
    explicit DateValue(Foundation::Date date) : value_(Strategy::encode(date)), date_(date) {}

    const RawValue& value() const { return value_; }
    const Foundation::Date& date() const { return date_; }

    void encode(Foundation::Encoder& encoder) const { encoder.singleValueContainer().encode(value_); }
    static DateValue decode(Foundation::Decoder& decoder) {
        return DateValue(decoder.singleValueContainer().decode<RawValue>());
    }

    // The coded forms first: the same instant written differently is another value.
    bool operator==(const DateValue& other) const requires std::equality_comparable<RawValue> {
        return value_ == other.value_ && date_ == other.date_;
    }

private:
    RawValue value_;
    Foundation::Date date_;
};

}  // namespace Core

template <class Strategy>
struct std::hash<Core::DateValue<Strategy>> {
    std::size_t operator()(const Core::DateValue<Strategy>& dateValue) const {
        return Base::hashValues(dateValue.value(), dateValue.date());
    }
};
