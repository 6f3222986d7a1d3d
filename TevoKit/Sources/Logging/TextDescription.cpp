/*
 * Turns floating-point numbers into short text that reads back as the same value. Both overloads
 * share one template and differ in the magnitude from which they switch to an exponent.
 */
#include "TevoKit/Sources/Logging/TextDescription.hpp"

#include <charconv>
#include <cmath>

namespace TevoKit {

namespace {

template <class F>
std::string describe(F value, F largestExact) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    F magnitude = std::fabs(value);
    // Zero is kept out of the small range, so it reads "0.0" and not "0e+00".
    bool exponential = magnitude != 0 && (magnitude < F(1e-4) || magnitude >= largestExact);
    char buffer[64];
    auto format = exponential ? std::chars_format::scientific : std::chars_format::fixed;
    // Fixed form is used only for moderate magnitudes, so the text fits the buffer and the error
    // code needs no check.
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value, format).ptr;
    std::string text(buffer, end);
    if (!exponential && text.find('.') == std::string::npos) text += ".0";
    return text;
}

}  // namespace

std::string floatingDescription(double value) {
    return describe(value, 0x1p53);
}
std::string floatingDescription(float value) {
    return describe(value, 0x1p24f);
}

}  // namespace TevoKit
