#include "TevoKit/Sources/Logging/LogExecution.hpp"

#include <cstdio>
#include <cstdlib>

namespace TevoKit {

const LogExecution& LogExecution::continue_() {
    static const LogExecution execution("", [](const std::string&, StaticString, StaticString, std::uint64_t) {});
    return execution;
}

// The full text may hold private values, so it must reach no output: no message, no assertion, no
// exception carrying it. _Exit also leaves no abort signal behind, and with it no core image of the text.
// Buffered output is flushed first, so the entry a destination wrote through stdio is not lost.
const LogExecution& LogExecution::halt() {
    static const LogExecution execution("\U0001F9E8 ",
                                        [](const std::string&, StaticString, StaticString, std::uint64_t) {
                                            std::fflush(nullptr);
                                            std::_Exit(EXIT_FAILURE);
                                        });
    return execution;
}

}  // namespace TevoKit
