#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "Platform/UIKit/Application/UIResponder.hpp"
#include "Platform/UIKit/Controls/UIButton.hpp"
#include "Platform/UIKit/Controls/UISwitch.hpp"
#include "Platform/UIKit/Presentation/UIViewController.hpp"
#include "Platform/UIKit/Text/UITextField.hpp"
#include "Platform/UIKit/Text/UITextView.hpp"
#include "Platform/UIKit/Views/UILabel.hpp"
#include "Platform/UIKit/Views/UIStackView.hpp"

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
struct MainThreadCall {
    std::string name;
    std::function<void()> call;
};

void PrintTo(const MainThreadCall& value, std::ostream* out) {
    *out << value.name;
}

class UIResponderMainThreadDeathTest : public testing::TestWithParam<MainThreadCall> {};

TEST_P(UIResponderMainThreadDeathTest, aChangeOffTheMainThreadStopsTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto call = GetParam().call;
    call();  // passes on the main thread
    EXPECT_DEATH(std::thread(call).join(),
                 "Fatal error: " + std::string(UIKit::UIResponder::mainThreadObject) + " is bound to the main thread");
}

INSTANTIATE_TEST_SUITE_P(
    UIKit, UIResponderMainThreadDeathTest,
    testing::Values(
        MainThreadCall{"viewAlpha", [] { UIKit::UIView::create()->setAlpha(0.5); }},
        MainThreadCall{"viewNeedsLayout", [] { UIKit::UIView::create()->setNeedsLayout(); }},
        MainThreadCall{"viewHidden", [] { UIKit::UIView::create()->setHidden(true); }},
        MainThreadCall{"addSubview", [] { UIKit::UIView::create()->addSubview(UIKit::UIView::create()); }},
        MainThreadCall{"viewAutoresizing",
                       [] { UIKit::UIView::create()->setTranslatesAutoresizingMaskIntoConstraints(false); }},
        MainThreadCall{"labelText", [] { UIKit::UILabel::create()->setText("Label"); }},
        MainThreadCall{"stackSpacing", [] { UIKit::UIStackView::create()->setSpacing(8); }},
        MainThreadCall{"buttonTitle",
                       [] { UIKit::UIButton::create()->setTitle("Go", UIKit::UIControl::State::normal); }},
        MainThreadCall{"controlEnabled", [] { UIKit::UIButton::create()->setEnabled(false); }},
        MainThreadCall{"switchOn", [] { UIKit::UISwitch::create()->setOn(true); }},
        MainThreadCall{"textFieldText", [] { UIKit::UITextField::create()->setText("typed"); }},
        MainThreadCall{"textViewSelection", [] { UIKit::UITextView::create()->setSelectedTextRange(std::nullopt); }},
        MainThreadCall{"controllerTitle", [] { UIKit::UIViewController::create()->setTitle("Title"); }},
        MainThreadCall{"addChild",
                       [] { UIKit::UIViewController::create()->addChild(UIKit::UIViewController::create()); }},
        MainThreadCall{"resignFirstResponder", [] { Field::create()->resignFirstResponder(); }}),
    [](const auto& info) { return info.param.name; });
#endif

}  // namespace
