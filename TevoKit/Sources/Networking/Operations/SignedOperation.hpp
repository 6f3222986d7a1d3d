#pragma once

#include "Platform/Base/Export.hpp"

namespace TevoKit {

// Adopted by an operation whose requests BearerSigningBehaviour signs with "Authorization: Bearer <token>".
//
//   struct ProfileOperation final : TevoKit::APIOperationBase, TevoKit::BearerSignedOperation { ... };
class TEVOKIT_API BearerSignedOperation {
public:
    virtual ~BearerSignedOperation();
};

// Adopted by an operation whose requests JWTSigningBehaviour signs with "Authorization: sso-jwt <token>" and
// "X-Tevo-App".
class TEVOKIT_API JWTSignedOperation {
public:
    virtual ~JWTSignedOperation();
};

}  // namespace TevoKit
