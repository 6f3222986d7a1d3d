#pragma once

#include "Platform/Base/Export.hpp"

namespace TevoKit {

// Marks an operation whose requests the sign-in session hands to the host's request shield before sending.
// It has no requirements; the session's behaviour finds it with AnyAPIOperation::adopts.
class TEVOKIT_API VazeveRezuveProtectedOperation {
public:
    virtual ~VazeveRezuveProtectedOperation();

protected:
    VazeveRezuveProtectedOperation() = default;
    VazeveRezuveProtectedOperation(const VazeveRezuveProtectedOperation&) = default;
    VazeveRezuveProtectedOperation& operator=(const VazeveRezuveProtectedOperation&) = default;
};

}  // namespace TevoKit
