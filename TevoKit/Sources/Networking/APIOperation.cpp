#include "TevoKit/Sources/Networking/APIOperation.hpp"

namespace TevoKit {

APIOperationBase::~APIOperationBase() = default;

}  // namespace TevoKit
