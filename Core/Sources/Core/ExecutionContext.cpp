#include "Core/Sources/Core/ExecutionContext.hpp"

namespace Core {

ExecutionContext ExecutionContext::synchronous() {
    return ExecutionContext([](Work work) { work(); });
}

}  // namespace Core
