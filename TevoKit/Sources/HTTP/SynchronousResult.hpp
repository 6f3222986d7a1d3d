#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Core/Sources/Core/ExecutionContext.hpp"
#include "Platform/Base/Result.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"

namespace TevoKit {

// Starts asynchronous work with a completion delivered on a global queue of default quality of service, and
// blocks the caller until that completion has run; for the synchronous forms of perform.
template <class T, class Start>
Base::Result<T> waitForResult(Start&& start) {
    auto group = Dispatch::DispatchGroup::create();
    auto slot = std::make_shared<std::optional<Base::Result<T>>>();
    group->enter();
    start(Core::ExecutionContext::global(Dispatch::DispatchQoS::QoSClass::default_),
          std::function<void(Base::Result<T>)>([group, slot](Base::Result<T> result) {
              slot->emplace(std::move(result));
              group->leave();
          }));
    group->wait();
    return std::move(**slot);
}

}  // namespace TevoKit
