/*
 * Checks the view model behind a verification method cell: the texts it shows, the selection
 * values it publishes and its use through the Selectable trait.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SiltraKit/Sources/Siltra/VerificationMethodCell/VerificationMethodCellViewModel.hpp"

namespace {

using SiltraKit::VerificationMethod;
using SiltraKit::VerificationMethodCellViewModel;

TEST(VerificationMethodCellViewModel, showsTheMethodsNameAndDetailsNotItsIdentifier) {
    auto model = VerificationMethodCellViewModel::create(VerificationMethod("mobile_sms", "+44 7700", "Phone"));
    EXPECT_EQ(model->title(), "Phone");
    EXPECT_EQ(model->description(), "+44 7700");
    EXPECT_EQ(model->reuseIdentifier(), "VerificationMethodCell");
    EXPECT_FALSE(model->isDiffable());
}

TEST(VerificationMethodCellViewModel, eachSubscriberHearsTheCurrentValueThenEverySend) {
    auto model = VerificationMethodCellViewModel::create(VerificationMethod("email", "a@b.co"));
    std::vector<bool> first, second;
    auto a = model->isSelected().sink([&](bool value) { first.push_back(value); });
    model->deselected();
    model->selected();
    model->selected();
    auto b = model->isSelected().sink([&](bool value) { second.push_back(value); });
    // The first subscriber gets false on subscribing and then all three sends, with the repeated
    // true not filtered out. The second joins after them and gets just the latest value, not the
    // history.
    EXPECT_EQ(first, (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(second, (std::vector<bool>{true}));
}

TEST(VerificationMethodCellViewModel, isSelectableThroughTheTrait) {
    auto model = VerificationMethodCellViewModel::create(VerificationMethod("email", "a@b.co"));
    std::vector<bool> heard;
    auto a = model->isSelected().sink([&](bool value) { heard.push_back(value); });
    // Starts from the base type and casts across to the trait, so it works on the object's real
    // class and gives null if that lacks the trait.
    auto* selectable =
        dynamic_cast<SiltraKit::Selectable*>(static_cast<SiltraKit::AnyTableCellViewModel*>(model.get()));
    ASSERT_NE(selectable, nullptr);
    selectable->selected();
    selectable->deselected();
    EXPECT_EQ(heard, (std::vector<bool>{false, true, false}));
}

}  // namespace
