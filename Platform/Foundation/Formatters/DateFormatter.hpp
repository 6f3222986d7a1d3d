#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Base/Mutex.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"
#include "Platform/Foundation/Text/Locale.hpp"
#include "Platform/Foundation/Time/Calendar.hpp"
#include "Platform/Foundation/Time/Date.hpp"
#include "Platform/Foundation/Time/TimeZone.hpp"

namespace Foundation {

// Dates to text and back by a date-format pattern (Unicode technical standard 35), on ICU. Parsing is
// strict: no leniency in fields or literals, and the whole text must be consumed. Dates are written to
// the nearest millisecond. Safe to share between threads.
class PLATFORM_API DateFormatter : public NSObject {
public:
    // The pattern is empty, the calendar gregorian, the time zone and locale the current ones.
    static std::shared_ptr<DateFormatter> create();
    ~DateFormatter() override;

    std::string dateFormat() const;
    void setDateFormat(std::string dateFormat);
    TimeZone timeZone() const;
    void setTimeZone(TimeZone timeZone);
    Calendar calendar() const;
    void setCalendar(Calendar calendar);
    Locale locale() const;
    void setLocale(Locale locale);

    std::string string(const Date& from) const;
    std::optional<Date> date(std::string_view from) const;

protected:
    DateFormatter();

private:
    struct Engine;
    // The ICU formatter for the current settings, made again after a change.
    Engine& engine() const ORVANE_REQUIRES(mutex_);

    mutable Base::Mutex mutex_;
    std::string dateFormat_ ORVANE_GUARDED_BY(mutex_);
    TimeZone timeZone_ ORVANE_GUARDED_BY(mutex_);
    Calendar calendar_ ORVANE_GUARDED_BY(mutex_);
    Locale locale_ ORVANE_GUARDED_BY(mutex_);
    mutable std::unique_ptr<Engine> engine_ ORVANE_GUARDED_BY(mutex_);
};

}  // namespace Foundation
