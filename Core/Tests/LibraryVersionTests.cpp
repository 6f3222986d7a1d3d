#include <gtest/gtest.h>

#include "Core/Core.hpp"

TEST(Core, reportsItsVersion) {
    EXPECT_EQ(Core::libraryVersion(), "1.0.0");
}
