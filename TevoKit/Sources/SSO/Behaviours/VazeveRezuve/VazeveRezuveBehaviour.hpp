#pragma once

#include <memory>
#include <optional>

#include "Platform/Base/Export.hpp"
#include "TevoKit/Sources/Logging/Logger.hpp"
#include "TevoKit/Sources/Networking/APIBehaviour.hpp"
#include "TevoKit/Sources/SSO/Behaviours/VazeveRezuve/VazeveRezuve.hpp"

namespace TevoKit {

// Hands the requests of operations adopting VazeveRezuveProtectedOperation to the host's shield and sends
// what it protected; shows the shield their responses. Other operations pass untouched. The request goes on
// from the thread on which the shield answers.
class TEVOKIT_API VazeveRezuveBehaviour final : public APIBehaviour,
                                                public std::enable_shared_from_this<VazeveRezuveBehaviour> {
public:
    static std::shared_ptr<VazeveRezuveBehaviour> create(std::shared_ptr<Logger> logger,
                                                         std::shared_ptr<VazeveRezuve> shield);

    void operationWillBegin(const std::shared_ptr<APIClient>& client, const AnyAPIOperation& operation,
                            RequestResult request, RequestNext next) override;
    void operationCompleted(const std::shared_ptr<APIClient>& client, const AnyAPIOperation& operation,
                            const HTTPRequest& request, const std::optional<HTTPResponse>& response,
                            const AnyAPIResult& result) override;

private:
    VazeveRezuveBehaviour(std::shared_ptr<Logger> logger, std::shared_ptr<VazeveRezuve> shield)
        : logger_(std::move(logger)), shield_(std::move(shield)) {}

    void handle(const ProtectionResult& protection, const RequestResult& incoming, const RequestNext& next) const;

    const std::shared_ptr<Logger> logger_;
    const std::shared_ptr<VazeveRezuve> shield_;
};

}  // namespace TevoKit
