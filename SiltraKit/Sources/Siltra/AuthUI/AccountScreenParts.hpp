#pragma once

#include <memory>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Text/UITextInput.hpp"
#include "Platform/UIKit/Views/UILabel.hpp"
#include "Platform/UIKit/Views/UIStackView.hpp"
#include "SiltraKit/Sources/Siltra/Buttons/RoundedButton.hpp"
#include "SiltraKit/Sources/Siltra/Form/FormField.hpp"

// The views every account screen builds alike, laid out by constraints.
namespace SiltraKit::AccountScreenParts {

// The screen's heading: centred bold h1 in the primary colour.
SILTRAKIT_API std::shared_ptr<UIKit::UILabel> titleLabel(const std::string& text);
// The lines under the heading: centred detail text in the secondary colour, on as many lines as it needs.
SILTRAKIT_API std::shared_ptr<UIKit::UILabel> instructionLabel(const std::string& text);
// The empty line under a field that shows its error in small text in the important colour.
SILTRAKIT_API std::shared_ptr<UIKit::UILabel> errorLabel(const std::string& accessibilityIdentifier);
// The field above its error line.
SILTRAKIT_API std::shared_ptr<UIKit::UIStackView> fieldStack(const std::shared_ptr<FormField>& field,
                                                             const std::shared_ptr<UIKit::UILabel>& errorLabel);
// The screen's main button, 48 points high.
SILTRAKIT_API std::shared_ptr<RoundedButton> mainButton(const std::string& title);

// A field whose text is typed as it stands: no autocorrection, no capitals.
SILTRAKIT_API void setUpField(FormField& field, const std::string& labelText, UIKit::UIKeyboardType keyboard,
                              const std::string& accessibilityIdentifier);
// Hides the text, with the show/hide button as "toggle"; the content type comes first, as the field sets
// its button up again for it.
SILTRAKIT_API void makeSecure(FormField& field, const UIKit::UITextContentType& contentType);

}  // namespace SiltraKit::AccountScreenParts
