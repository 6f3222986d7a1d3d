#include "TevoKit/Sources/HTTP/HTTP.hpp"

#include <optional>

#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"

namespace TevoKit {

HTTP::~HTTP() = default;

Base::Result<HTTPResponse> HTTP::performSynchronously(const HTTPRequest& request) {
    auto group = Dispatch::DispatchGroup::create();
    group->enter();
    auto result = std::make_shared<std::optional<Base::Result<HTTPResponse>>>();
    Core::ExecutionContext global([](Core::ExecutionContext::Work work) {
        Dispatch::DispatchQueue::global(Dispatch::DispatchQoS::QoSClass::default_)->async(std::move(work));
    });
    perform(request, global, [group, result](Base::Result<HTTPResponse> outcome) {
        result->emplace(std::move(outcome));
        group->leave();
    });
    group->wait();
    return std::move(**result);
}

}  // namespace TevoKit
