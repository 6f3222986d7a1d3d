/*
 * Declares a controller that adds a message and a style, both set at creation and without setters,
 * to what its base class keeps, such as the title.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Presentation/UIViewController.hpp"

namespace UIKit {

// A controller showing a short message; only its kind and texts are kept.
class PLATFORM_API UIAlertController : public UIViewController {
public:
    enum class Style : int { actionSheet = 0, alert = 1 };

    static std::shared_ptr<UIAlertController> create(std::optional<std::string> title,
                                                     std::optional<std::string> message, Style preferredStyle);
    ~UIAlertController() override;

    // An empty optional means that no message was given, which stays distinct from an empty
    // string.
    const std::optional<std::string>& message() const { return message_; }
    Style preferredStyle() const { return preferredStyle_; }

protected:
    UIAlertController(std::optional<std::string> message, Style preferredStyle);

private:
    std::optional<std::string> message_;
    Style preferredStyle_;
};

}  // namespace UIKit
