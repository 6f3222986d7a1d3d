#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string_view>

#include "Platform/Base/Error.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"
#include "Platform/Foundation/Coding/JSONSerialization.hpp"
#include "TevoKit/Sources/Networking/APIBehaviour.hpp"
#include "TevoKit/Sources/Networking/JSONCoders.hpp"

namespace TevoKit {

// Turns an answer whose body decodes as the service's error type E into that error, whatever the status,
// before the operation reads the answer. A body that does not decode passes unchanged. Most bodies are no
// error, so the body is read once into a tree and decoded only when it is JSON holding every key of
// E::requiredKeys (when E declares them): a successful answer costs no thrown decoding error.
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
        if (!response.data) return std::nullopt;
        auto tree = Foundation::JSONSerialization::jsonObjectIfValid(
            *response.data, Foundation::JSONSerialization::ReadingOptions::fragmentsAllowed);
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
