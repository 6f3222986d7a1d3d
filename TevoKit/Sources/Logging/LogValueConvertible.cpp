/*
 * Defines the interface's virtual destructor out of line, in one place.
 */
#include "TevoKit/Sources/Logging/LogValueConvertible.hpp"

namespace TevoKit {

LogValueConvertible::~LogValueConvertible() = default;

}  // namespace TevoKit
