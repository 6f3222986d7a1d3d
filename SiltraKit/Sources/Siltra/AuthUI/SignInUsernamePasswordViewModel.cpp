/*
 * Checks username and password text, each alone or as a pair; the whitespace rule comes from
 * InputRules, while the length rule applies only to the pair.
 */
#include "SiltraKit/Sources/Siltra/AuthUI/SignInUsernamePasswordViewModel.hpp"

#include "Platform/Base/Text.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/InputRules.hpp"

namespace SiltraKit {

namespace {
constexpr std::size_t minimumUsernameLength = 3;
}

bool SignInUsernamePasswordViewModel::allowUsernameInput(const std::optional<std::string>& text) const {
    return InputRules::isPresentAndFreeOfWhitespace(text);
}

bool SignInUsernamePasswordViewModel::allowPasswordInput(const std::optional<std::string>& text) const {
    return text && !text->empty();
}

bool SignInUsernamePasswordViewModel::validate(const std::optional<std::string>& username,
                                               const std::optional<std::string>& password) const {
    if (!username || !password) return false;
    if (!InputRules::isFreeOfWhitespace(*username)) return false;
    // Length is in graphemes, not bytes: "éa" takes 3 bytes in UTF-8 but counts as 2, so it is
    // refused. An empty username gets no further than this.
    if (Base::graphemeCount(*username) < minimumUsernameLength) return false;
    return !password->empty();
}

}  // namespace SiltraKit
