/*
 * Builds alert controllers in two steps: the constructor stores the message and style, and the
 * title then goes through the inherited setter.
 */
#include "Platform/UIKit/Presentation/UIAlertController.hpp"

namespace UIKit {

std::shared_ptr<UIAlertController> UIAlertController::create(std::optional<std::string> title,
                                                             std::optional<std::string> message, Style preferredStyle) {
    // Made with new because std::make_shared cannot reach a protected constructor.
    auto alert = std::shared_ptr<UIAlertController>(new UIAlertController(std::move(message), preferredStyle));
    alert->setTitle(std::move(title));
    return alert;
}

UIAlertController::UIAlertController(std::optional<std::string> message, Style preferredStyle)
    : message_(std::move(message)), preferredStyle_(preferredStyle) {}

UIAlertController::~UIAlertController() = default;

}  // namespace UIKit
