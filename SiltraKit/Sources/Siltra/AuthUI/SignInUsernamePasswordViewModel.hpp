#pragma once

#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"

namespace SiltraKit {

// The sign-in screen's input rules. Stateless; a subclass may replace any rule.
class SILTRAKIT_API SignInUsernamePasswordViewModel {
public:
    virtual ~SignInUsernamePasswordViewModel() = default;

    // Present, not empty and free of blanks.
    virtual bool allowUsernameInput(const std::optional<std::string>& text) const;
    // Present and not empty; every character is allowed.
    virtual bool allowPasswordInput(const std::optional<std::string>& text) const;
    // Both present, a username of at least 3 characters free of blanks, and a password.
    virtual bool validate(const std::optional<std::string>& username, const std::optional<std::string>& password) const;
};

}  // namespace SiltraKit
