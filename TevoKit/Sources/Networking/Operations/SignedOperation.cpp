/*
 * Defines the destructors of two marker interfaces, whose virtual destructors make them
 * polymorphic.
 */
#include "TevoKit/Sources/Networking/Operations/SignedOperation.hpp"

namespace TevoKit {

BearerSignedOperation::~BearerSignedOperation() = default;
JWTSignedOperation::~JWTSignedOperation() = default;

}  // namespace TevoKit
