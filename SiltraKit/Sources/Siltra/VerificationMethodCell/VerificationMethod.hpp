#pragma once

#include <string>

#include "Platform/Base/Export.hpp"

namespace SiltraKit {

// One way to reach the account for a confirmation code: an identifier as the service names it, the
// details shown to the user, and the name shown as the method's title.
class SILTRAKIT_API VerificationMethod {
public:
    VerificationMethod(std::string id, std::string info, std::string userFriendlyName)
        : id_(std::move(id)), info_(std::move(info)), userFriendlyName_(std::move(userFriendlyName)) {}
    // Named from the known identifiers ("email", "work_sms", "mobile_sms", matched exactly); any other
    // identifier is its own name.
    VerificationMethod(std::string id, std::string info);

    const std::string& id() const { return id_; }
    const std::string& info() const { return info_; }
    const std::string& userFriendlyName() const { return userFriendlyName_; }

    bool operator==(const VerificationMethod&) const = default;

private:
    std::string id_;
    std::string info_;
    std::string userFriendlyName_;
};

}  // namespace SiltraKit
