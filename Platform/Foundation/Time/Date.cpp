/*
 * Reads the wall clock as a fractional count of seconds since 1970.
 */
#include "Platform/Foundation/Time/Date.hpp"

#include <chrono>

namespace Foundation {

Date::Date() {
    using namespace std::chrono;
    seconds_ = duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace Foundation
