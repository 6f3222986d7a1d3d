// The global queues: concurrent, one per quality-of-service class, all over the one shared pool.
#include <array>

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/QueueFrame.hpp"
#include "Platform/Dispatch/ThreadPool.hpp"

namespace Dispatch {

namespace {

class GlobalQueue final : public DispatchQueue {
public:
    GlobalQueue(std::string label, DispatchQoS qos) : DispatchQueue(std::move(label), qos, nullptr) {}

protected:
    // Global queues live for the whole process, so the pool's jobs may hold them unowned.
    void submit(std::function<void()> work) override { ThreadPool::shared().submit(std::move(work), this); }

    // A concurrent queue never waits for itself: the work runs at once on the calling thread.
    void syncWork(const std::function<void()>& work) override {
        QueueFrame frame(*this);
        work();
    }
};

using QoSClass = DispatchQoS::QoSClass;

std::shared_ptr<DispatchQueue> makeGlobal(const char* name, QoSClass qosClass) {
    return std::make_shared<GlobalQueue>(std::string("global.") + name, DispatchQoS{qosClass});
}

}  // namespace

std::shared_ptr<DispatchQueue> DispatchQueue::global(QoSClass qos) {
    // Never destroyed: pool threads may run their work during exit.
    static auto* queues = new std::array<std::shared_ptr<DispatchQueue>, 6>{
        makeGlobal("background", QoSClass::background),
        makeGlobal("utility", QoSClass::utility),
        makeGlobal("default", QoSClass::default_),
        makeGlobal("userInitiated", QoSClass::userInitiated),
        makeGlobal("userInteractive", QoSClass::userInteractive),
        makeGlobal("unspecified", QoSClass::unspecified),
    };
    return (*queues)[static_cast<std::size_t>(qos)];
}

}  // namespace Dispatch
