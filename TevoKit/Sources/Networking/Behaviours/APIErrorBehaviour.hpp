#pragma once

#include <concepts>
#include <memory>

#include "Platform/Base/Error.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"
#include "TevoKit/Sources/Networking/APIBehaviour.hpp"
#include "TevoKit/Sources/Networking/APIClient.hpp"

namespace TevoKit {

// Turns an answer whose body decodes as the service's error type E into that error, whatever the status,
// before the operation reads the answer. A body that does not decode passes unchanged.
//
//   APIClient::create(http, {APIErrorBehaviour<OrvaneAPIError>::create(), HTTPStatusCodeBehaviour::create({})});
template <class E>
requires Foundation::Decodable<E> && std::derived_from<E, Base::Error>
class APIErrorBehaviour final : public APIBehaviour {
public:
    static std::shared_ptr<APIErrorBehaviour> create() {
        return std::shared_ptr<APIErrorBehaviour>(new APIErrorBehaviour());
    }

    void operationReceived(const std::shared_ptr<APIClient>&, const AnyAPIOperation&, const HTTPRequest&,
                           ResponseResult response, ResponseNext next) override {
        next(response.throwingMap([](const HTTPResponse& received) {
            if (auto error = decodedError(received)) throw *error;
            return received;
        }));
    }

private:
    APIErrorBehaviour() = default;

    static std::optional<E> decodedError(const HTTPResponse& response) {
        if (!response.data) return std::nullopt;
        try {
            return APIClient::defaultJSONDecoder()->decode<E>(*response.data);
        } catch (...) {
            // Not the service's error body: the answer is left to the later behaviours and the operation.
            return std::nullopt;
        }
    }
};

}  // namespace TevoKit
