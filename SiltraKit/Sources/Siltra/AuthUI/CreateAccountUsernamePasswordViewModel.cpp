/*
 * Implements two levels of input rules for the sign-up form: the allow methods judge text while it
 * is being typed, and the isValid methods judge a finished entry. validate joins the latter into
 * the single answer that enables the button.
 */
#include "SiltraKit/Sources/Siltra/AuthUI/CreateAccountUsernamePasswordViewModel.hpp"

#include "Platform/Base/Text.hpp"
#include "Platform/Foundation/Text/NSRegularExpression.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/InputRules.hpp"

namespace SiltraKit {

namespace {
constexpr std::size_t minimumUsernameLength = 5;
constexpr std::size_t minimumPasswordLength = 9;
}  // namespace

// Length is left out on purpose of typing: "ann" must be allowed on the way to a longer name,
// though isValidUsername refuses it as 3 < 5.
bool CreateAccountUsernamePasswordViewModel::allowUsernameInput(const std::optional<std::string>& text) const {
    return InputRules::isPresentAndFreeOfWhitespace(text);
}

bool CreateAccountUsernamePasswordViewModel::allowPasswordInput(const std::optional<std::string>& text) const {
    return text && !text->empty();
}

bool CreateAccountUsernamePasswordViewModel::allowEmailInput(const std::optional<std::string>& text) const {
    return InputRules::isPresentAndFreeOfWhitespace(text);
}

bool CreateAccountUsernamePasswordViewModel::isValidPassword(const std::string& password) const {
    // Counts characters as the user sees them, so an emoji of several bytes adds one.
    return Base::graphemeCount(password) >= minimumPasswordLength;
}

bool CreateAccountUsernamePasswordViewModel::isValidEmail(const std::string& email) const {
    // Compiled on the first call and shared by all instances afterwards.
    static const auto expression = Foundation::NSRegularExpression::create(std::string(emailPattern));
    return expression->matchesWholeString(email);
}

bool CreateAccountUsernamePasswordViewModel::isValidUsername(const std::string& username) const {
    return InputRules::isFreeOfWhitespace(username) && Base::graphemeCount(username) >= minimumUsernameLength;
}

bool CreateAccountUsernamePasswordViewModel::validate(const std::optional<std::string>& email,
                                                      const std::optional<std::string>& username,
                                                      const std::optional<std::string>& password) const {
    // Must come first, as the optionals are dereferenced below.
    if (!email || !username || !password) return false;
    return isValidEmail(*email) && isValidUsername(*username) && isValidPassword(*password);
}

}  // namespace SiltraKit
