/*
 * Gives a verification method its title by looking up its identifier in a small table of localised
 * names.
 */
#include "SiltraKit/Sources/Siltra/VerificationMethodCell/VerificationMethod.hpp"

#include <map>

#include "SiltraKit/Sources/Siltra/Generated/SiltraL10n.hpp"

namespace SiltraKit {

namespace {

// Built once, with the texts of the language of that moment.
const std::map<std::string, std::string>& verificationMethodUserFriendlyNames() {
    static const std::map<std::string, std::string> names{
        {"email", SiltraL10n::AccountVerification::email()},
        {"work_sms", SiltraL10n::AccountVerification::workSMS()},
        {"mobile_sms", SiltraL10n::AccountVerification::mobileSMS()},
    };
    return names;
}

std::string nameOf(const std::string& id) {
    const auto& names = verificationMethodUserFriendlyNames();
    auto found = names.find(id);
    return found == names.end() ? id : found->second;
}

}  // namespace

// The lookup reads id_ because the parameter has been moved from by then. This relies on id_ being
// declared before userFriendlyName_, as members are initialised in order of declaration.
VerificationMethod::VerificationMethod(std::string id, std::string info)
    : id_(std::move(id)), info_(std::move(info)), userFriendlyName_(nameOf(id_)) {}

}  // namespace SiltraKit
