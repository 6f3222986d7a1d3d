/*
 * Rates a password by its length and supplies what a strength bar shows for the rating. The
 * evaluator turns text into a PasswordStrength, and the three free functions each read one column
 * of the table behind look.
 */
#include "SiltraKit/Sources/Siltra/Protocols/PasswordStrength.hpp"

#include <array>

#include "Platform/Base/Text.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraL10n.hpp"

namespace SiltraKit {

namespace {

struct StrengthLook {
    float progress;
    SiltraColor& (*color)();
    const std::string& (*message)();
};

// Indexes the table by the enum's numeric value, so the rows must keep the order of the
// enumerators. Colour and message are held as functions and called at each request.
const StrengthLook& look(PasswordStrength strength) {
    namespace Content = SiltraAsset::Color::Content;
    namespace Paint = SiltraAsset::Color::Paint;
    namespace L10n = SiltraL10n::CreatePassword;
    static const std::array<StrengthLook, 5> looks{{
        {0.25F, Content::important, L10n::veryWeakInput},
        {0.25F, Content::important, L10n::weakInput},
        {0.5F, Paint::yellow, L10n::moderateInput},
        {0.75F, Paint::green, L10n::strongInput},
        {1.0F, Paint::green, L10n::veryStrongInput},
    }};
    return looks[static_cast<std::size_t>(strength)];
}

}  // namespace

float progress(PasswordStrength strength) {
    return look(strength).progress;
}

const UIKit::UIColor& progressColor(PasswordStrength strength) {
    return look(strength).color().color();
}

const std::string& feedbackMessage(PasswordStrength strength) {
    return look(strength).message();
}

PasswordStrength PasswordStrengthEvaluator::strength(const std::optional<std::string>& of) const {
    if (!of) return PasswordStrength::veryWeak;
    // Counts what a reader sees as characters, not bytes: five accented letters rate moderate,
    // seven strong, nine veryStrong.
    auto characters = Base::graphemeCount(*of);
    if (characters <= 2) return PasswordStrength::veryWeak;
    if (characters <= 4) return PasswordStrength::weak;
    if (characters <= 6) return PasswordStrength::moderate;
    if (characters <= 8) return PasswordStrength::strong;
    return PasswordStrength::veryStrong;
}

}  // namespace SiltraKit
