#include "TevoKit/Sources/HTTP/HTTP.hpp"

#include <optional>

#include "Platform/Dispatch/DispatchGroup.hpp"

namespace TevoKit {

HTTP::~HTTP() = default;

Base::Result<HTTPResponse> HTTP::performSynchronously(const HTTPRequest& request) {
    auto group = Dispatch::DispatchGroup::create();
    group->enter();
    auto result = std::make_shared<std::optional<Base::Result<HTTPResponse>>>();
    perform(request, Core::ExecutionContext::global(Dispatch::DispatchQoS::QoSClass::default_),
            [group, result](Base::Result<HTTPResponse> outcome) {
                result->emplace(std::move(outcome));
                group->leave();
            });
    group->wait();
    return std::move(**result);
}

}  // namespace TevoKit
