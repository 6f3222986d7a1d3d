#pragma once

#include <optional>
#include <string>

#include "Platform/Base/Error.hpp"
#include "Platform/Base/Export.hpp"
#include "TevoKit/Sources/SSO/Models/OrvaneAuthenticationAPIError.hpp"

namespace TevoKit {

// The sign-in error: the identity operations throw `invalidData`, the sign-in session reports the others. The
// session names it OrvaneAuthentication::Error (C++ cannot add a nested type to a class later). It has no
// equality; callers tell the cases apart by kind().
class TEVOKIT_API OrvaneAuthenticationError final : public Base::Error {
public:
    enum class Kind { api, cancelled, emptyFactorsList, invalidData, unauthenticated };

    // The service refused with an error of that kind and message.
    static OrvaneAuthenticationError api(OrvaneAuthenticationAPIError apiError, std::string message) {
        return OrvaneAuthenticationError(Kind::api, apiError, std::move(message));
    }
    static OrvaneAuthenticationError cancelled() { return OrvaneAuthenticationError(Kind::cancelled); }
    static OrvaneAuthenticationError emptyFactorsList() { return OrvaneAuthenticationError(Kind::emptyFactorsList); }
    static OrvaneAuthenticationError invalidData() { return OrvaneAuthenticationError(Kind::invalidData); }
    static OrvaneAuthenticationError unauthenticated() { return OrvaneAuthenticationError(Kind::unauthenticated); }

    Kind kind() const { return kind_; }
    // The kind and the message of `api`, else none.
    const std::optional<OrvaneAuthenticationAPIError>& apiError() const { return apiError_; }
    const std::optional<std::string>& message() const { return message_; }

    // Names the case (and the kind of `api`), never the service's message.
    std::string description() const override;

private:
    explicit OrvaneAuthenticationError(Kind kind, std::optional<OrvaneAuthenticationAPIError> apiError = std::nullopt,
                                       std::optional<std::string> message = std::nullopt)
        : kind_(kind), apiError_(apiError), message_(std::move(message)) {}

    Kind kind_;
    std::optional<OrvaneAuthenticationAPIError> apiError_;
    std::optional<std::string> message_;
};

}  // namespace TevoKit
