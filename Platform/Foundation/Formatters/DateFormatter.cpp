/*
 * Turns dates into text and back through an ICU SimpleDateFormat built on demand from four
 * settings. A setter stores its value and drops the engine, so the next string() or date() call
 * builds a new one through makeFormat(). Settings and engine share one mutex, which is held during
 * the ICU calls too, because a SimpleDateFormat changes its own calendar while it formats or
 * parses.
 */
#include "Platform/Foundation/Formatters/DateFormatter.hpp"

#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cmath>

#include "Platform/Base/FatalError.hpp"
#include "Platform/Base/UnicodeText.hpp"
#include "Platform/Foundation/Formatters/FormatterSetter.hpp"

namespace Foundation {

// Defined here so that the header needs no ICU types; the destructor is defaulted in this file
// because deleting the engine needs this complete type.
struct DateFormatter::Engine {
    std::unique_ptr<icu::SimpleDateFormat> format;
};

namespace {

// The calendar travels as a locale keyword, from which ICU picks the calendar of the format: en_US
// with iso8601 becomes en_US@calendar=iso8601. Every identifier other than iso8601 is written as
// gregorian.
icu::Locale icuLocale(const Locale& locale, const Calendar& calendar) {
    icu::Locale made(locale.identifier().c_str());
    UErrorCode status = U_ZERO_ERROR;
    made.setKeywordValue("calendar", calendar.identifier() == Calendar::Identifier::iso8601 ? "iso8601" : "gregorian",
                         status);
    return made;
}

// The pattern with every run of one or two "E" outside quotes written "EEE": the same abbreviated day name,
// which ICU reads back only in that width while it tries no other patterns.
std::string widenedDayNames(const std::string& pattern) {
    std::string out;
    bool quoted = false;
    // The loop has no step of its own; each branch must move index forward. For example, "EE 'E'
    // EEEE" comes out as "EEE 'E' EEEE".
    for (std::size_t index = 0; index < pattern.size();) {
        char letter = pattern[index];
        if (letter == '\'') {
            // A doubled quote, the pattern's way to write one quote mark, flips this twice and so
            // leaves the state as it was.
            quoted = !quoted;
            out += letter;
            ++index;
            continue;
        }
        if (quoted || letter != 'E') {
            out += letter;
            ++index;
            continue;
        }
        std::size_t run = pattern.find_first_not_of('E', index);
        if (run == std::string::npos) run = pattern.size();
        out.append(run - index < 3 ? 3 : run - index, 'E');
        index = run;
    }
    return out;
}

std::unique_ptr<icu::SimpleDateFormat> makeFormat(const std::string& pattern, const TimeZone& zone,
                                                  const Calendar& calendar, const Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString::fromUTF8(widenedDayNames(pattern)),
                                                          icuLocale(locale, calendar), status);
    if (U_FAILURE(status)) {
        // A pattern ICU refuses formats to nothing and parses nothing, as an unusable pattern does on the platform.
        status = U_ZERO_ERROR;
        format = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString(), icuLocale(locale, calendar), status);
        if (U_FAILURE(status)) Base::fatalError("Unable to create a date formatter");
    }
    // The format takes ownership of the zone that createTimeZone allocates, so it must not be
    // deleted here.
    format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone.identifier())));
    // Strict fields make February 30 a parse failure instead of a day in March. The attributes
    // below also switch off tolerance such as partly matched literals.
    format->setLenient(false);
    for (auto attribute : {UDAT_PARSE_ALLOW_WHITESPACE, UDAT_PARSE_ALLOW_NUMERIC, UDAT_PARSE_PARTIAL_LITERAL_MATCH,
                           UDAT_PARSE_MULTIPLE_PATTERNS_FOR_MATCH}) {
        format->setBooleanAttribute(attribute, false, status);
    }
    return format;
}

bool startsWithWhitespace(const icu::UnicodeString& text) {
    return !text.isEmpty() && u_isUWhiteSpace(text.char32At(0));
}

}  // namespace

std::shared_ptr<DateFormatter> DateFormatter::create() {
    return std::shared_ptr<DateFormatter>(new DateFormatter());
}

DateFormatter::DateFormatter()
    : timeZone_(TimeZone::current()), calendar_(Calendar::current()), locale_(Locale::current()) {}

DateFormatter::~DateFormatter() = default;

DateFormatter::Engine& DateFormatter::engine() const {
    // Built on first use after creation or a setter. The reference is good only while the caller
    // holds the mutex, since a setter destroys the engine.
    if (!engine_) engine_ = std::make_unique<Engine>(Engine{makeFormat(dateFormat_, timeZone_, calendar_, locale_)});
    return *engine_;
}

// Each getter returns a copy taken under the lock, so a setter on another thread cannot change
// what the caller holds.
#define DATE_FORMATTER_PROPERTY(Type, name, setter) \
    Type DateFormatter::name() const {              \
        Base::MutexLock lock(mutex_);               \
        return name##_;                             \
    }                                               \
    ORVANE_FORMATTER_SETTER(DateFormatter, Type, name##_, setter)

DATE_FORMATTER_PROPERTY(std::string, dateFormat, setDateFormat)
DATE_FORMATTER_PROPERTY(TimeZone, timeZone, setTimeZone)
DATE_FORMATTER_PROPERTY(Calendar, calendar, setCalendar)
DATE_FORMATTER_PROPERTY(Locale, locale, setLocale)

#undef DATE_FORMATTER_PROPERTY

std::string DateFormatter::string(const Date& from) const {
    // ICU keeps milliseconds and cuts the rest off; rounding first keeps .678 from printing as .677.
    UDate milliseconds = std::round(from.timeIntervalSince1970() * 1000.0);
    // Declared outside the locked block so that the conversion to UTF-8 runs after the mutex is
    // released.
    icu::UnicodeString text;
    {
        Base::MutexLock lock(mutex_);
        engine().format->format(milliseconds, text);
    }
    return Base::utf8(text);
}

std::optional<Date> DateFormatter::date(std::string_view from) const {
    // The test at the end compares the index reached with the length, and for an empty text both
    // can be 0, so it is turned away first.
    if (from.empty()) return std::nullopt;
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(from);
    icu::ParsePosition position(0);
    UDate milliseconds;
    {
        // One lock spans the pattern check and the parse, so both see the same dateFormat_.
        Base::MutexLock lock(mutex_);
        // ICU skips blanks before any field; a text that starts with one the pattern lacks is refused.
        if (startsWithWhitespace(text) && !startsWithWhitespace(icu::UnicodeString::fromUTF8(dateFormat_))) {
            return std::nullopt;
        }
        milliseconds = engine().format->parse(text, position);
    }
    // The error index stays at -1 when nothing failed. Trailing text is no error to ICU, so the
    // index is checked too: with "yyyy-MM-dd", the text "2024-05-01x" stops at 10 of 11 and is
    // refused.
    if (position.getErrorIndex() >= 0 || position.getIndex() != text.length()) return std::nullopt;
    return Date::fromTimeIntervalSince1970(milliseconds / 1000.0);
}

}  // namespace Foundation
