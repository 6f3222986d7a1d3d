#pragma once

#include <functional>

#include "Platform/Base/Export.hpp"

namespace Core {

// Where a callback runs: every asynchronous call takes one as its deliverOn argument.
class CORE_API ExecutionContext {
public:
    using Work = std::function<void()>;
    using Execute = std::function<void(Work)>;

    explicit ExecutionContext(Execute execute) : execute_(std::move(execute)) {}

    // Runs the work at once, before execute returns.
    static ExecutionContext synchronous();

    void execute(Work work) const { execute_(std::move(work)); }

private:
    Execute execute_;
};

}  // namespace Core
