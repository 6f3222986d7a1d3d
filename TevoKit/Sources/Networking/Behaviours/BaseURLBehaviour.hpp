#pragma once

#include <functional>
#include <memory>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/URL/URL.hpp"
#include "TevoKit/Sources/Networking/APIBehaviour.hpp"

namespace TevoKit {

// Resolves a request address without a host against the service's base address, as RFC 3986 resolves a
// reference: "/v1/api/token" keeps only the base's scheme, host and port; a path without a leading "/" is
// joined to the base's path up to its last "/". Addresses with a host stay as they are.
//
//   BaseURLBehaviour::create([environment] { return environment->baseURL(); });
class TEVOKIT_API BaseURLBehaviour final : public APIBehaviour {
public:
    // Asked anew for every request, so the host may switch environments between requests; called on the
    // will-begin thread.
    using URLProvider = std::function<Foundation::URL()>;

    static std::shared_ptr<BaseURLBehaviour> create(URLProvider url);
    static std::shared_ptr<BaseURLBehaviour> create(Foundation::URL url);

    void operationWillBegin(const std::shared_ptr<APIClient>& client, const AnyAPIOperation& operation,
                            RequestResult request, RequestNext next) override;

private:
    explicit BaseURLBehaviour(URLProvider url) : url_(std::move(url)) {}

    const URLProvider url_;
};

}  // namespace TevoKit
