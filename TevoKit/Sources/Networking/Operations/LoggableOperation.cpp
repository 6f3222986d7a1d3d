/*
 * Defines the interface's virtual destructor out of line, its one virtual that is not pure.
 */
#include "TevoKit/Sources/Networking/Operations/LoggableOperation.hpp"

namespace TevoKit {

LoggableOperation::~LoggableOperation() = default;

}  // namespace TevoKit
