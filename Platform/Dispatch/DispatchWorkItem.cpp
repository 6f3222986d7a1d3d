/*
 * Builds shared work items and runs their block, reading the cancel flag once just before each
 * run.
 */
#include "Platform/Dispatch/DispatchWorkItem.hpp"

namespace Dispatch {

std::shared_ptr<DispatchWorkItem> DispatchWorkItem::create(std::function<void()> block) {
    return std::shared_ptr<DispatchWorkItem>(new DispatchWorkItem(std::move(block)));
}

void DispatchWorkItem::perform() {
    if (!isCancelled()) block_();
}

}  // namespace Dispatch
