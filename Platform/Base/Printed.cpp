/*
 * Runs a print callback against a string stream and returns its text.
 */
#include "Platform/Base/Printed.hpp"

#include <sstream>

namespace Base {

std::string printedText(const std::function<void(std::ostream&)>& print) {
    std::ostringstream text;
    print(text);
    return text.str();
}

}  // namespace Base
