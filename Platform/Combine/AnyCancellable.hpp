#pragma once

#include <functional>
#include <vector>

#include "Platform/Base/Export.hpp"

namespace Combine {

// Ends a subscription when cancelled or released, whichever comes first; the cancel runs once.
class PLATFORM_API AnyCancellable {
public:
    AnyCancellable() = default;
    explicit AnyCancellable(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    AnyCancellable(AnyCancellable&& other) noexcept;
    // The subscription held so far ends before the other one is taken over.
    AnyCancellable& operator=(AnyCancellable&& other) noexcept;
    AnyCancellable(const AnyCancellable&) = delete;
    AnyCancellable& operator=(const AnyCancellable&) = delete;
    ~AnyCancellable();

    void cancel();
    // Hands the subscription to the set, which then keeps it; clearing the set cancels it.
    void store(std::vector<AnyCancellable>& in);

private:
    std::function<void()> cancel_;
};

}  // namespace Combine
