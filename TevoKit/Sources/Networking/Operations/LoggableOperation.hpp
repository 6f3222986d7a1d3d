#pragma once

#include "Platform/Base/Export.hpp"
#include "TevoKit/Sources/Networking/Logging/HTTPLoggingConfig.hpp"

namespace TevoKit {

// Adopted by an operation that lets the HTTP log show more of its own calls: what each side adds to the
// logging behaviour's configuration (HTTPLoggingConfig::updateFrom).
//
//   struct ProfileOperation final : APIOperationBase, LoggableOperation {
//       HTTPLoggingConfig::Allowed requestLogging() const override { return {{}, {"user.id"}, LogModifier::private_()};
//       }
//       ...
//   };
class TEVOKIT_API LoggableOperation {
public:
    virtual ~LoggableOperation();

    virtual HTTPLoggingConfig::Allowed requestLogging() const = 0;
    virtual HTTPLoggingConfig::Allowed responseLogging() const = 0;

protected:
    LoggableOperation() = default;
    LoggableOperation(const LoggableOperation&) = default;
    LoggableOperation& operator=(const LoggableOperation&) = default;
};

}  // namespace TevoKit
