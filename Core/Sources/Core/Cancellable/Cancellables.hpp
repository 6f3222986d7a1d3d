#pragma once

#include <memory>
#include <vector>

#include "Core/Sources/Core/Cancellable/Cancellable.hpp"
#include "Platform/Base/Export.hpp"

namespace Core {

// Holds cancellables and cancels all of them, in the order they were appended, when it is released,
// so an owner cancels its outstanding work simply by going away.
class CORE_API Cancellables {
public:
    static std::shared_ptr<Cancellables> create(std::vector<Cancellable> cancellables = {});
    virtual ~Cancellables();
    Cancellables(const Cancellables&) = delete;
    Cancellables& operator=(const Cancellables&) = delete;

    virtual void append(Cancellable cancellable);
    virtual void append(std::vector<Cancellable> cancellables);

protected:
    explicit Cancellables(std::vector<Cancellable> cancellables);

private:
    std::vector<Cancellable> cancellables_;
};

}  // namespace Core
