#pragma once

#include <functional>

#include "Core/Sources/Core/ExecutionContext.hpp"
#include "Platform/Base/Export.hpp"
#include "Platform/Base/OnceFunction.hpp"

namespace Core {

enum class ReplayResult { timedOut, complete };

// Repeats a step on the global queue of default quality of service: the first attempt at once, each
// next one `every` seconds after the previous step called done and orUntil said no, until orUntil says
// yes (complete) or an attempt would start `every * for_` seconds or more after the call (timedOut).
// The result is handed to deliverOn; a step that never calls done ends the replay without one.
CORE_API void replay(std::function<void(std::function<void()> done)> block, double every, double for_,
                     std::function<bool()> orUntil, ExecutionContext deliverOn,
                     Base::OnceFunction<void(ReplayResult)> complete);
// The same with a step that is done once block returns.
CORE_API void replay(std::function<void()> block, double every, double for_, std::function<bool()> orUntil,
                     ExecutionContext deliverOn, Base::OnceFunction<void(ReplayResult)> complete);

}  // namespace Core
