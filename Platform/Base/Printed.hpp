#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "Platform/Base/Export.hpp"

namespace Base {

// What the function prints to a stream, as text. The string stream lives in the source, so that headers
// that print values need not include it.
PLATFORM_API std::string printedText(const std::function<void(std::ostream&)>& print);

// What the value's operator<< prints.
template <class T>
std::string printed(const T& value) {
    return printedText([&](std::ostream& out) { out << value; });
}

}  // namespace Base
