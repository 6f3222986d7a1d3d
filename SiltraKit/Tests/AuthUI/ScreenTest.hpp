#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Platform/UIKit/Text/TextInputActions.hpp"
#include "Platform/UIKit/Text/UITextField.hpp"
#include "testing/RecordingTextFieldDelegate.hpp"
#include "testing/ScreenWindow.hpp"
#include "testing/ViewSearch.hpp"

namespace SiltraKitTesting {

// A host's own text-field delegate that refuses every change and answers return as told.
struct RefusingTextFieldDelegate : UIKit::UITextFieldDelegate {
    std::optional<bool> textField(UIKit::UITextField&, Foundation::NSRange, const std::string&) override {
        ++asked;
        return false;
    }
    std::optional<bool> textFieldShouldReturn(UIKit::UITextField&) override { return returns; }
    int asked = 0;
    bool returns = false;
};

// An account screen filling a shown window of a phone's screen, laid out, with the host as its delegate.
template <class View, class Host>
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override { view->setDelegate(host); }
    // The screen's element with that identifier, as the expected class; a failure when there is none.
    template <class T = UIKit::UIView>
    std::shared_ptr<T> find(const char* identifier) {
        auto found = Testing::findView<T>(view, identifier);
        EXPECT_NE(found, nullptr) << identifier;
        return found;
    }
    // Taps the end of the field, as a user adding to its text, and types.
    void enter(const std::shared_ptr<UIKit::UITextField>& field, const std::string& text) {
        ASSERT_TRUE(UIKit::UserActions::focus(field, {field->bounds().width(), 0}));
        UIKit::UserActions::type(field, text);
    }

    std::shared_ptr<View> view = View::create();
    std::shared_ptr<UIKit::UIWindow> window = Testing::showInWindow(view);
    std::shared_ptr<Host> host = std::make_shared<Host>();
};

}  // namespace SiltraKitTesting
