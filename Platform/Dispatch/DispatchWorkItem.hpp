#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "Platform/Base/Export.hpp"

namespace Dispatch {

// A unit of work that can be submitted (again and again) and cancelled; once cancelled it never runs.
class PLATFORM_API DispatchWorkItem {
public:
    static std::shared_ptr<DispatchWorkItem> create(std::function<void()> block);

    // Runs the block on the calling thread, unless the item has been cancelled.
    void perform();
    // Work not yet started will not run; work already running goes on.
    void cancel() { cancelled_.store(true); }
    bool isCancelled() const { return cancelled_.load(); }

private:
    explicit DispatchWorkItem(std::function<void()> block) : block_(std::move(block)) {}

    const std::function<void()> block_;
    std::atomic<bool> cancelled_{false};
};

}  // namespace Dispatch
