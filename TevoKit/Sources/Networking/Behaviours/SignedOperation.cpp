#include "TevoKit/Sources/Networking/Behaviours/SignedOperation.hpp"

namespace TevoKit {

BearerSignedOperation::~BearerSignedOperation() = default;
JWTSignedOperation::~JWTSignedOperation() = default;

}  // namespace TevoKit
