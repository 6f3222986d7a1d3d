#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/Base/Export.hpp"

namespace SiltraKit {

// The create-account screen's input rules. Stateless; a subclass may replace any rule.
class SILTRAKIT_API CreateAccountUsernamePasswordViewModel {
public:
    // Matched against the whole text, case-sensitively.
    static constexpr std::string_view emailPattern = "[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,64}";

    virtual ~CreateAccountUsernamePasswordViewModel() = default;

    // Present, not empty and free of blanks.
    virtual bool allowUsernameInput(const std::optional<std::string>& text) const;
    // Present and not empty; every character is allowed.
    virtual bool allowPasswordInput(const std::optional<std::string>& text) const;
    // Present, not empty and free of blanks.
    virtual bool allowEmailInput(const std::optional<std::string>& text) const;
    // At least 9 characters.
    virtual bool isValidPassword(const std::string& password) const;
    virtual bool isValidEmail(const std::string& email) const;
    // Free of blanks and at least 5 characters.
    virtual bool isValidUsername(const std::string& username) const;
    virtual bool validate(const std::optional<std::string>& email, const std::optional<std::string>& username,
                          const std::optional<std::string>& password) const;
};

}  // namespace SiltraKit
