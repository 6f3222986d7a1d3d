/*
 * Expands object placeholders in one pass from left to right, copying everything else. Inserted
 * arguments are not scanned again, so a "%@" inside one stays as text.
 */
#include "Platform/Foundation/Text/StringFormat.hpp"

#include <cctype>

namespace Foundation {

std::string stringWithFormat(std::string_view format, const Locale&, const std::vector<std::string>& arguments) {
    std::string text;
    std::size_t next = 0;  // the argument of the next unnumbered placeholder
    std::size_t i = 0;
    while (i < format.size()) {
        if (format[i] != '%') {
            text += format[i++];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            text += '%';
            i += 2;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '@') {
            // Only unnumbered placeholders advance the counter: "%2$@ %@" with "a" and "b" gives
            // "b a".
            if (next < arguments.size()) {
                text += arguments[next++];
            } else {
                text += "%@";
            }
            i += 2;
            continue;
        }
        // %n$@
        std::size_t digits = i + 1;
        while (digits < format.size() && std::isdigit(static_cast<unsigned char>(format[digits]))) ++digits;
        // Needs at least one digit and then "$@"; the bounds test comes first so that neither
        // character is read past the end.
        if (digits > i + 1 && digits + 1 < format.size() && format[digits] == '$' && format[digits + 1] == '@') {
            std::size_t index = 0;
            bool inRange = true;
            for (auto c : format.substr(i + 1, digits - i - 1)) {
                index = index * 10 + static_cast<std::size_t>(c - '0');
                // The flag stays false once set, so a number long enough to wrap around cannot
                // come back into range.
                if (index > arguments.size()) inRange = false;
            }
            // Numbers start at 1, so "%0$@" is copied as written.
            if (inRange && index >= 1) {
                text += arguments[index - 1];
            } else {
                text += format.substr(i, digits + 2 - i);
            }
            i = digits + 2;
            continue;
        }
        // Only the "%" is copied here; the characters after it take the ordinary path.
        text += format[i++];
    }
    return text;
}

}  // namespace Foundation
