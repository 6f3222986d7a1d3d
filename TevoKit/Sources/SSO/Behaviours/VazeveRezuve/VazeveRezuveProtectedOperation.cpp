#include "TevoKit/Sources/SSO/Behaviours/VazeveRezuve/VazeveRezuveProtectedOperation.hpp"

namespace TevoKit {

VazeveRezuveProtectedOperation::~VazeveRezuveProtectedOperation() = default;

}  // namespace TevoKit
