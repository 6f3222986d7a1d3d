#pragma once

#include <gtest/gtest.h>

#include "testing/ScreenLayout.hpp"

namespace Testing {

// A suite whose every test runs on each phone screen, the screen being its parameter; instantiate it
// with INSTANTIATE_PHONE_SCREENS.
class PhoneScreenTest : public ::testing::TestWithParam<UIKit::CGSize> {
protected:
    UIKit::CGSize screen() const { return GetParam(); }
    UIKit::CGFloat width() const { return GetParam().width; }
};

}  // namespace Testing

#define INSTANTIATE_PHONE_SCREENS(suite) \
    INSTANTIATE_TEST_SUITE_P(PhoneScreens, suite, ::testing::ValuesIn(Testing::phoneScreens), Testing::ScreenName())
