#include "TevoKit/Sources/Networking/Behaviours/LoggableOperation.hpp"

namespace TevoKit {

LoggableOperation::~LoggableOperation() = default;

}  // namespace TevoKit
