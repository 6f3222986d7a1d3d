#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "Platform/Base/FatalError.hpp"

namespace Core {

// A value whose every read and update is serialised per instance.
template <class T>
class Atomic {
public:
    // Every instance is its own serial section; they all share this label.
    static constexpr std::string_view label = "com.orvane.TevoKit.Containers.Atomic";

    static std::shared_ptr<Atomic> create(T value) { return std::shared_ptr<Atomic>(new Atomic(std::move(value))); }
    Atomic(const Atomic&) = delete;
    Atomic& operator=(const Atomic&) = delete;

    T value() const {
        return inside([this] { return v_; });
    }

    // Runs body with in-out access to the value and returns the value as the body left it.
    template <class Body>
    T updating(Body&& body) {
        return inside([&] {
            body(v_);
            return v_;
        });
    }

protected:
    explicit Atomic(T value) : v_(std::move(value)) {}

private:
    template <class F>
    T inside(F&& work) const {
        // Waiting for ourselves would hang for ever; stop with a message instead.
        if (owner_.load() == std::this_thread::get_id()) {
            Base::fatalError("Atomic value used from inside its own update (" + std::string(label) + ")");
        }
        std::lock_guard lock(mutex_);
        owner_.store(std::this_thread::get_id());
        struct Release {
            std::atomic<std::thread::id>& owner;
            ~Release() { owner.store(std::thread::id()); }
        } release{owner_};
        return work();
    }

    mutable std::mutex mutex_;
    mutable std::atomic<std::thread::id> owner_;
    T v_;
};

}  // namespace Core
