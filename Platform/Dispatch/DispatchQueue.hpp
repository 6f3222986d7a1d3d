#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "Platform/Base/Export.hpp"
#include "Platform/Dispatch/DispatchQoS.hpp"
#include "Platform/Dispatch/DispatchTime.hpp"

namespace Dispatch {

class DispatchWorkItem;

// A queue of work: serial queues made with create(), the main queue drained by the main thread's owner
// (MainQueue), and the concurrent global queues over one shared thread pool.
class PLATFORM_API DispatchQueue : public std::enable_shared_from_this<DispatchQueue> {
public:
    virtual ~DispatchQueue();
    DispatchQueue(const DispatchQueue&) = delete;
    DispatchQueue& operator=(const DispatchQueue&) = delete;

    // A new serial queue. Its work runs on the shared pool; the quality of service and target are recorded.
    static std::shared_ptr<DispatchQueue> create(std::string label, DispatchQoS qos = DispatchQoS::unspecified(),
                                                 std::shared_ptr<DispatchQueue> target = nullptr);
    static std::shared_ptr<DispatchQueue> main();
    static std::shared_ptr<DispatchQueue> global(DispatchQoS::QoSClass qos = DispatchQoS::QoSClass::default_);
    // The label of the queue whose work the calling thread is running; empty outside any queue.
    static std::string currentLabel();

    const std::string& label() const { return label_; }
    // Whether the calling thread is running work of this queue, directly or in a sync it made from there.
    bool isCurrent() const;
    DispatchQoS qos() const { return qos_; }
    const std::shared_ptr<DispatchQueue>& target() const { return target_; }

    // Queues the work; it never runs inside this call.
    void async(std::function<void()> work) { submit(std::move(work)); }
    void async(std::shared_ptr<DispatchWorkItem> item);

    // Runs the work on the queue and waits for it, giving back what it returns or throws. Called from work
    // already running on this queue it would wait for itself: the process stops with a message instead.
    template <class F>
    auto sync(F&& work) -> std::remove_cvref_t<std::invoke_result_t<F&>> {
        using R = std::remove_cvref_t<std::invoke_result_t<F&>>;
        if constexpr (std::is_void_v<R>) {
            syncWork([&] { work(); });
        } else {
            std::optional<R> result;
            syncWork([&] { result.emplace(work()); });
            return std::move(*result);
        }
    }

    // Queues the work once the time source reaches the deadline; never for distantFuture.
    void asyncAfter(DispatchTime deadline, std::function<void()> work);
    void asyncAfter(DispatchTime deadline, std::shared_ptr<DispatchWorkItem> item);
    void asyncAfter(DispatchWallTime deadline, std::function<void()> work);

protected:
    DispatchQueue(std::string label, DispatchQoS qos, std::shared_ptr<DispatchQueue> target);

    virtual void submit(std::function<void()> work) = 0;
    virtual void syncWork(const std::function<void()>& work) = 0;
    // Runs one piece of queued work; work must not throw, and stops the process naming the queue if it does.
    void perform(const std::function<void()>& work) const;
    [[noreturn]] void stopForDeadlock() const;

private:
    friend class ThreadPool;  // runs a concurrent queue's work without wrapping it again

    std::string label_;
    DispatchQoS qos_;
    std::shared_ptr<DispatchQueue> target_;
};

}  // namespace Dispatch
