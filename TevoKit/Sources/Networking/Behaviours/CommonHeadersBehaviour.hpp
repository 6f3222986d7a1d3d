#pragma once

#include <functional>
#include <memory>
#include <unordered_set>

#include "Platform/Base/Export.hpp"
#include "TevoKit/Sources/HTTP/HTTPHeader.hpp"
#include "TevoKit/Sources/Networking/APIBehaviour.hpp"

namespace TevoKit {

// Adds the headers every request of a client carries, unless the request names the key itself: its own
// value wins, a header it sets without a value suppresses the common one, and a body that knows its length
// counts as a "Content-Length".
//
//   CommonHeadersBehaviour::create([agent] {
//       return CommonHeadersBehaviour::Headers{HTTPHeader::contentType(HTTPMimeType::json()), agent};
//   });
class TEVOKIT_API CommonHeadersBehaviour final : public APIBehaviour {
public:
    using Headers = std::unordered_set<HTTPHeader>;
    // Asked anew for every request, on the will-begin thread.
    using HeadersProvider = std::function<Headers()>;

    static std::shared_ptr<CommonHeadersBehaviour> create(HeadersProvider headers);

    void operationWillBegin(const std::shared_ptr<APIClient>& client, const AnyAPIOperation& operation,
                            RequestResult request, RequestNext next) override;

private:
    explicit CommonHeadersBehaviour(HeadersProvider headers) : headers_(std::move(headers)) {}

    const HeadersProvider headers_;
};

}  // namespace TevoKit
