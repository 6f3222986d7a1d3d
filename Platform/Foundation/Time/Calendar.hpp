#pragma once

namespace Foundation {

// The calendar a date formatter reckons in; only its system matters to the formatters here.
class Calendar {
public:
    enum class Identifier { gregorian, iso8601 };

    explicit Calendar(Identifier identifier) : identifier_(identifier) {}
    static Calendar current() { return Calendar(Identifier::gregorian); }

    Identifier identifier() const { return identifier_; }
    bool operator==(const Calendar&) const = default;

private:
    Identifier identifier_;
};

}  // namespace Foundation
