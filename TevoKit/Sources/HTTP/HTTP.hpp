#pragma once

#include "Core/Sources/Core/Cancellable/Cancellable.hpp"
#include "Core/Sources/Core/ExecutionContext.hpp"
#include "Platform/Base/Export.hpp"
#include "Platform/Base/OnceFunction.hpp"
#include "Platform/Base/Result.hpp"
#include "TevoKit/Sources/HTTP/HTTPRequest.hpp"
#include "TevoKit/Sources/HTTP/HTTPResponse.hpp"

namespace TevoKit {

// What sends a request and hands back the answer; hosts may bring their own (a stub, another client).
// Status codes are not looked at here: an answer of any status is a success.
class TEVOKIT_API HTTP {
public:
    using Completion = Base::OnceFunction<void(Base::Result<HTTPResponse>)>;

    virtual ~HTTP();

    // Returns at once; completion runs once, on deliverOn. Dropping the handle cancels nothing.
    virtual Core::Cancellable perform(const HTTPRequest& request, const Core::ExecutionContext& deliverOn,
                                      Completion completion) = 0;

    // Blocks until the answer is there; the request cannot be cancelled. The completion is delivered on a
    // global queue, so this must not be called where that delivery, or the transport, would wait for the
    // caller.
    Base::Result<HTTPResponse> performSynchronously(const HTTPRequest& request);
};

}  // namespace TevoKit
