#pragma once

#include <functional>
#include <memory>

#include "Platform/Base/Export.hpp"
#include "Platform/Dispatch/DispatchQoS.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"

namespace Core {

// Where a callback runs: every asynchronous call takes one as its deliverOn argument.
class CORE_API ExecutionContext {
public:
    using Work = std::function<void()>;
    using Execute = std::function<void(Work)>;

    explicit ExecutionContext(Execute execute) : execute_(std::move(execute)) {}

    // Runs the work at once, before execute returns.
    static ExecutionContext synchronous();
    // These queue the work; it never runs inside execute.
    static ExecutionContext main();
    static ExecutionContext queue(std::shared_ptr<Dispatch::DispatchQueue> queue);
    static ExecutionContext global(Dispatch::DispatchQoS::QoSClass qos);

    void execute(Work work) const { execute_(std::move(work)); }

private:
    Execute execute_;
};

}  // namespace Core
