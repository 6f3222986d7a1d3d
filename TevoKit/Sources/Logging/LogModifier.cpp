/*
 * Holds the two shared modifiers, each built on first use, and applies them to text.
 */
#include "TevoKit/Sources/Logging/LogModifier.hpp"

namespace TevoKit {

const LogModifier& LogModifier::public_() {
    static const LogModifier modifier(false);
    return modifier;
}

const LogModifier& LogModifier::private_() {
    static const LogModifier modifier(true);
    return modifier;
}

std::string LogModifier::modify(const std::string& text) const {
    // The fixed replacement reveals neither the text's length nor whether it was empty.
    return hides_ ? "<private>" : text;
}

}  // namespace TevoKit
