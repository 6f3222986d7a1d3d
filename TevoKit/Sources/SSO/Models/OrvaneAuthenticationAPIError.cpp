#include "TevoKit/Sources/SSO/Models/OrvaneAuthenticationAPIError.hpp"

namespace TevoKit {

OrvaneAuthenticationAPIError OrvaneAuthenticationAPIError::fromCode(std::int64_t code) {
    if (code <= -101 && code >= -105) return Kind::unsuccessfulAttempt;
    switch (code) {
        case 1002:
            return Kind::invalidEmail;
        case 1005:
            return Kind::userTaken;
        case 1037:
            return Kind::usernameTooShort;
        case 1038:
            return Kind::usernameTooLong;
        case 1039:
            return Kind::scriptTag;
        case -1:
            return Kind::unsuccessfulAttempt;
        case -1010:
            return Kind::emailAlreadyLinked;
        case -2:
        case -3:
        case -9:
            return Kind::tooManyAttempts;
        case -6:
            return Kind::accountLocked;
        case -12:
            return Kind::socialEmailNotAvailable;
        case -13:
            return Kind::captcha;
        case -18:
            return Kind::noLinkedAccountFound;
        default:
            return Kind::unknown;
    }
}

std::string OrvaneAuthenticationAPIError::description() const {
    static constexpr const char* names[] = {
        "unsuccessfulAttempt",
        "tooManyAttempts",
        "accountLocked",
        "captcha",
        "invalidEmail",
        "usernameTooShort",
        "usernameTooLong",
        "userTaken",
        "scriptTag",
        "unknown",
        "noLinkedAccountFound",
        "emailAlreadyLinked",
        "socialEmailNotAvailable",
    };
    return std::string("OrvaneAuthentication.APIError.") + names[static_cast<int>(kind_)];
}

}  // namespace TevoKit
