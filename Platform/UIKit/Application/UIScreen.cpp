#include "Platform/UIKit/Application/UIScreen.hpp"

namespace UIKit {

std::shared_ptr<UIScreen> UIScreen::main() {
    static const auto screen = std::shared_ptr<UIScreen>(new UIScreen());
    return screen;
}

UIScreen::~UIScreen() = default;

}  // namespace UIKit
