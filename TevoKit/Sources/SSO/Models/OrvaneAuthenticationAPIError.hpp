#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Platform/Base/Error.hpp"
#include "Platform/Base/Export.hpp"
#include "TevoKit/Sources/Networking/OrvaneAPIError.hpp"

namespace TevoKit {

// The kind of an error the identity service reported, chosen by its numeric code; throwable itself. The
// sign-in session names it OrvaneAuthentication::APIError (C++ cannot add a nested type to a class later).
class TEVOKIT_API OrvaneAuthenticationAPIError final : public Base::Error {
public:
    enum class Kind {
        unsuccessfulAttempt,
        tooManyAttempts,
        accountLocked,
        captcha,
        invalidEmail,
        usernameTooShort,
        usernameTooLong,
        userTaken,
        scriptTag,
        unknown,
        noLinkedAccountFound,
        emailAlreadyLinked,
        socialEmailNotAvailable,
    };

    OrvaneAuthenticationAPIError(Kind kind) : kind_(kind) {}  // NOLINT: implicit, as a case
    // The kind for the service error's code; its other fields play no part.
    explicit OrvaneAuthenticationAPIError(const OrvaneAPIError& error)
        : OrvaneAuthenticationAPIError(fromCode(error.code())) {}
    // The kind for a service error code; every code gives one, unknown codes `unknown`.
    static OrvaneAuthenticationAPIError fromCode(std::int64_t code);

    Kind kind() const { return kind_; }
    // "OrvaneAuthentication.APIError." and the kind's name.
    std::string description() const override;

    bool operator==(const OrvaneAuthenticationAPIError& other) const { return kind_ == other.kind_; }

private:
    Kind kind_;
};

}  // namespace TevoKit

template <>
struct std::hash<TevoKit::OrvaneAuthenticationAPIError> {
    std::size_t operator()(const TevoKit::OrvaneAuthenticationAPIError& error) const noexcept {
        return std::hash<TevoKit::OrvaneAuthenticationAPIError::Kind>{}(error.kind());
    }
};
