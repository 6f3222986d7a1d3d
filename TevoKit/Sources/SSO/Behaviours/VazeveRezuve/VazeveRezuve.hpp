#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "Platform/Base/Error.hpp"
#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/URL/HTTPURLResponse.hpp"
#include "Platform/Foundation/URL/URLRequest.hpp"

namespace TevoKit {

// The request shield's answer: the request to send instead, a request it chose not to protect, or a failure.
// Only the protected request is ever sent; the others are the shield's own and go unused.
class TEVOKIT_API ProtectionResult {
public:
    enum class Kind { protected_, notProtecting, failedToProtect };

    static ProtectionResult protected_(Foundation::URLRequest request) {
        return ProtectionResult(Kind::protected_, std::move(request), std::nullopt);
    }
    static ProtectionResult notProtecting(Foundation::URLRequest request) {
        return ProtectionResult(Kind::notProtecting, std::move(request), std::nullopt);
    }
    static ProtectionResult failedToProtect(Foundation::URLRequest request, Base::AnyError error) {
        return ProtectionResult(Kind::failedToProtect, std::move(request), std::move(error));
    }

    Kind kind() const { return kind_; }
    const Foundation::URLRequest& request() const { return request_; }
    // The failure of failedToProtect, else none.
    const std::optional<Base::AnyError>& error() const { return error_; }

private:
    ProtectionResult(Kind kind, Foundation::URLRequest request, std::optional<Base::AnyError> error)
        : kind_(kind), request_(std::move(request)), error_(std::move(error)) {}

    Kind kind_;
    Foundation::URLRequest request_;
    std::optional<Base::AnyError> error_;
};

// The host's request shield: it may rewrite the requests of protected operations before they are sent and
// is shown their responses.
class TEVOKIT_API VazeveRezuve {
public:
    using Completion = std::function<void(ProtectionResult)>;

    virtual ~VazeveRezuve();

    // Calls completion exactly once, at once or later, from any thread. The request waits for it.
    virtual void protect(Foundation::URLRequest request, Completion completion) = 0;
    // Every response of a protected request, whatever its status.
    virtual void didReceive(const Foundation::HTTPURLResponse& response) = 0;

protected:
    VazeveRezuve() = default;
    VazeveRezuve(const VazeveRezuve&) = default;
    VazeveRezuve& operator=(const VazeveRezuve&) = default;
};

}  // namespace TevoKit
