#include <gtest/gtest.h>

#include "Platform/UIKit/Application/UIResponder.hpp"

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

}  // namespace
