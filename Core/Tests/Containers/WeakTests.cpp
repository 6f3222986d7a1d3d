/*
 * Checks that a `Weak` box returns its object while another owner exists and null after that.
 */
#include <gtest/gtest.h>

#include "Core/Sources/Core/Containers/Weak.hpp"

namespace {

TEST(Weak, holdsTheObjectOnlyWhileSomethingElseDoes) {
    auto object = std::make_shared<int>(3);
    auto box = Core::Weak<int>::create(object);
    EXPECT_EQ(box->value(), object);
    object.reset();
    EXPECT_EQ(box->value(), nullptr);
}

}  // namespace
