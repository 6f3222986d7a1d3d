#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string_view>

#include "Platform/Base/Error.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"
#include "TevoKit/Sources/Networking/APIBehaviour.hpp"
#include "TevoKit/Sources/Networking/JSONCoders.hpp"

namespace TevoKit {

// Turns an answer whose body decodes as the service's error type E into that error, whatever the status,
// before the operation reads the answer. A body that does not decode passes unchanged. Most bodies are no
// error: when E declares E::requiredKeys, a body whose text cannot hold every one of them is not read at all,
// and one that is read is decoded only when its tree holds them all, so a successful answer costs no thrown
// decoding error. The tree read is the response's own, which the operation then decodes.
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
        // Most answers pass as they came, not copied.
        const auto* received = response.value();
        auto error = received ? decodedError(*received) : std::nullopt;
        if (!error) return next(std::move(response));
        next(response.throwingMap([&](const HTTPResponse&) -> HTTPResponse { throw *error; }));
    }

private:
    APIErrorBehaviour() = default;

    static bool mayHoldRequiredKeys(const Foundation::Data& body) {
        if constexpr (requires { E::requiredKeys; }) {
            for (std::string_view key : E::requiredKeys) {
                if (!mayHoldJSONKey(body, key)) return false;
            }
        }
        return true;
    }

    static bool holdsRequiredKeys(const Foundation::Value& tree) {
        if constexpr (requires { E::requiredKeys; }) {
            const auto* object = tree.objectValue();
            if (!object) return false;
            for (std::string_view key : E::requiredKeys) {
                if (!object->contains(key)) return false;
            }
        }
        return true;
    }

    static std::optional<E> decodedError(const HTTPResponse& response) {
        if (!response.data || !mayHoldRequiredKeys(*response.data)) return std::nullopt;
        auto tree = response.jsonBody();
        if (!tree || !holdsRequiredKeys(*tree)) return std::nullopt;
        try {
            return sharedJSONDecoder()->decodeTree<E>(*tree);
        } catch (...) {
            // Not the service's error body: the answer is left to the later behaviours and the operation.
            return std::nullopt;
        }
    }
};

}  // namespace TevoKit
