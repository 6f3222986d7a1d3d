#pragma once

#include <memory>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/URLSession/URLSession.hpp"
#include "TevoKit/Sources/HTTP/HTTP.hpp"

namespace TevoKit {

// The transport over a platform URL session, each request one data task. The answer is built on the
// session's delegate queue; only the completion runs on deliverOn.
class TEVOKIT_API URLSessionHTTP final : public HTTP {
public:
    // The session is used as it is, its configuration unchanged.
    static std::shared_ptr<URLSessionHTTP> create(std::shared_ptr<Foundation::URLSession> session);
    // Invalidates and cancels the session: every running task completes with the cancellation error.
    ~URLSessionHTTP() override;

    Core::Cancellable perform(const HTTPRequest& request, const Core::ExecutionContext& deliverOn,
                              Completion completion) override;

    const std::shared_ptr<Foundation::URLSession>& session() const { return session_; }

private:
    explicit URLSessionHTTP(std::shared_ptr<Foundation::URLSession> session) : session_(std::move(session)) {}

    std::shared_ptr<Foundation::URLSession> session_;
};

}  // namespace TevoKit
