#pragma once

#include <string>

#include "Platform/Foundation/Runtime/Notification.hpp"

namespace UIKit {

// What the system posts as the keyboard comes, moves and goes; the end frame (a CGRect in screen
// coordinates) stands in the user info under keyboardFrameEndUserInfoKey.
inline Foundation::Notification::Name keyboardWillShowNotification() {
    return Foundation::Notification::Name("UIKeyboardWillShowNotification");
}
inline Foundation::Notification::Name keyboardWillHideNotification() {
    return Foundation::Notification::Name("UIKeyboardWillHideNotification");
}
inline Foundation::Notification::Name keyboardWillChangeFrameNotification() {
    return Foundation::Notification::Name("UIKeyboardWillChangeFrameNotification");
}
inline const std::string& keyboardFrameEndUserInfoKey() {
    static const std::string key = "UIKeyboardFrameEndUserInfoKey";
    return key;
}

}  // namespace UIKit
