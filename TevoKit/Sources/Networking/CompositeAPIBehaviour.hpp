#pragma once

#include <memory>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "TevoKit/Sources/Networking/APIBehaviour.hpp"

namespace TevoKit {

// Runs a list of behaviours as one. Will-begin and received form one chain in list order: each behaviour gets
// what the one before it handed to next, on the thread it did so, and the last one's next is the composite's;
// an empty list calls next at once. Did-begin and completed call each behaviour in order on the calling thread.
// While a chain runs, its stages hold the client.
class TEVOKIT_API CompositeAPIBehaviour final : public APIBehaviour {
public:
    using Behaviours = std::vector<std::shared_ptr<APIBehaviour>>;

    static std::shared_ptr<CompositeAPIBehaviour> create(Behaviours behaviours);

    const Behaviours& behaviours() const { return *behaviours_; }

    void operationWillBegin(const std::shared_ptr<APIClient>& client, const AnyAPIOperation& operation,
                            RequestResult request, RequestNext next) override;
    void operationDidBegin(const std::shared_ptr<APIClient>& client, const AnyAPIOperation& operation,
                           const HTTPRequest& request, const Core::Cancellable& cancellable) override;
    void operationReceived(const std::shared_ptr<APIClient>& client, const AnyAPIOperation& operation,
                           const HTTPRequest& request, ResponseResult response, ResponseNext next) override;
    // The same with a request the caller shares, so the stages need not copy it.
    void operationReceived(const std::shared_ptr<APIClient>& client, const AnyAPIOperation& operation,
                           std::shared_ptr<const HTTPRequest> request, ResponseResult response, ResponseNext next);
    void operationCompleted(const std::shared_ptr<APIClient>& client, const AnyAPIOperation& operation,
                            const HTTPRequest& request, const std::optional<HTTPResponse>& response,
                            const AnyAPIResult& result) override;

private:
    explicit CompositeAPIBehaviour(Behaviours behaviours)
        : behaviours_(std::make_shared<const Behaviours>(std::move(behaviours))) {}

    // Shared with the stages of running chains.
    std::shared_ptr<const Behaviours> behaviours_;
};

}  // namespace TevoKit
