#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Resources/UIColor.hpp"

namespace SiltraKit {

// How strong a proposed password is, from its length alone.
enum class PasswordStrength : std::uint8_t { veryWeak, weak, moderate, strong, veryStrong };

// The filled fraction of the strength bar, its colour and the sentence under it; for the library's own use.
SILTRAKIT_API float progress(PasswordStrength strength);
SILTRAKIT_API const UIKit::UIColor& progressColor(PasswordStrength strength);
SILTRAKIT_API const std::string& feedbackMessage(PasswordStrength strength);

// Rates by the number of characters (grapheme clusters); for the library's own use.
struct SILTRAKIT_API PasswordStrengthEvaluator {
    PasswordStrength strength(const std::optional<std::string>& of) const;
};

}  // namespace SiltraKit
