#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "Platform/UIKit/Application/UIResponder.hpp"
#include "Platform/UIKit/Controls/UIButton.hpp"
#include "Platform/UIKit/Controls/UISwitch.hpp"
#include "Platform/UIKit/Presentation/UIViewController.hpp"
#include "Platform/UIKit/Text/UITextField.hpp"
#include "Platform/UIKit/Text/UITextView.hpp"

namespace {

class Field : public UIKit::UIResponder {
public:
    static std::shared_ptr<Field> create(bool canBecome = true) {
        auto field = std::shared_ptr<Field>(new Field());
        field->canBecome = canBecome;
        return field;
    }
    bool canBecomeFirstResponder() const override { return canBecome; }
    bool canResignFirstResponder() const override { return canResign; }

    bool canBecome = true;
    bool canResign = true;

private:
    Field() = default;
};

TEST(UIResponder, becomingFirstTakesOverFromTheCurrentOneWhenItResigns) {
    auto first = Field::create(), second = Field::create();
    EXPECT_TRUE(first->becomeFirstResponder());
    EXPECT_TRUE(first->isFirstResponder());

    EXPECT_TRUE(second->becomeFirstResponder());
    EXPECT_FALSE(first->isFirstResponder());
    EXPECT_TRUE(second->isFirstResponder());

    second->canResign = false;
    EXPECT_FALSE(first->becomeFirstResponder());
    EXPECT_FALSE(second->resignFirstResponder());
    EXPECT_TRUE(second->isFirstResponder());

    second->canResign = true;
    EXPECT_TRUE(second->resignFirstResponder());
    EXPECT_FALSE(second->isFirstResponder());
}

TEST(UIResponder, aResponderThatCannotBecomeFirstNeverIs) {
    auto plain = Field::create(false);
    EXPECT_FALSE(plain->becomeFirstResponder());
    EXPECT_FALSE(plain->isFirstResponder());
}

#ifndef NDEBUG
// Each changes a view, a control or a controller.
using MainThreadCall = std::function<void()>;

class UIResponderMainThreadDeathTest : public testing::TestWithParam<MainThreadCall> {};

TEST_P(UIResponderMainThreadDeathTest, aChangeOffTheMainThreadStopsTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto call = GetParam();
    call();  // passes on the main thread
    EXPECT_DEATH(std::thread(call).join(),
                 "Fatal error: " + std::string(UIKit::UIResponder::mainThreadObject) + " is bound to the main thread");
}

INSTANTIATE_TEST_SUITE_P(
    UIKit, UIResponderMainThreadDeathTest,
    testing::Values([] { UIKit::UIView::create()->setAlpha(0.5); }, [] { UIKit::UIView::create()->setNeedsLayout(); },
                    [] { UIKit::UIView::create()->setHidden(true); },
                    [] { UIKit::UIView::create()->addSubview(UIKit::UIView::create()); },
                    [] { UIKit::UIView::create()->setTranslatesAutoresizingMaskIntoConstraints(false); },
                    [] { UIKit::UIButton::create()->setTitle("Go", UIKit::UIControl::State::normal); },
                    [] { UIKit::UIButton::create()->setEnabled(false); },
                    [] { UIKit::UISwitch::create()->setOn(true); },
                    [] { UIKit::UITextField::create()->setText("typed"); },
                    [] { UIKit::UITextView::create()->setSelectedTextRange(std::nullopt); },
                    [] { UIKit::UIViewController::create()->setTitle("Title"); },
                    [] { UIKit::UIViewController::create()->addChild(UIKit::UIViewController::create()); },
                    [] { Field::create()->resignFirstResponder(); }));
#endif

}  // namespace
