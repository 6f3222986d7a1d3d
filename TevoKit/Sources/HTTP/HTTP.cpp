#include "TevoKit/Sources/HTTP/HTTP.hpp"

#include "TevoKit/Sources/HTTP/SynchronousResult.hpp"

namespace TevoKit {

HTTP::~HTTP() = default;

Base::Result<HTTPResponse> HTTP::performSynchronously(const HTTPRequest& request) {
    return waitForResult<HTTPResponse>([&](const Core::ExecutionContext& deliverOn, Completion completion) {
        perform(request, deliverOn, std::move(completion));
    });
}

}  // namespace TevoKit
