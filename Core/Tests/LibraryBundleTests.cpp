#include <gtest/gtest.h>

#include <filesystem>

#include "Core/Core.hpp"
#include "Platform/Foundation/Files/Bundle.hpp"

TEST(CoreBundle, isFoundFromAnAddressInsideTheLibraryWithItsResources) {
    auto bundle = Foundation::Bundle::forAddress(reinterpret_cast<const void*>(&Core::libraryVersion));
    ASSERT_TRUE(bundle);
    ASSERT_TRUE(bundle->executablePath());
    EXPECT_TRUE(std::filesystem::path(*bundle->executablePath()).filename().string().starts_with("libCore.so"));
    EXPECT_EQ(bundle->bundleIdentifier(), "com.orvane.Core");
    EXPECT_EQ(bundle->infoString("CFBundleShortVersionString"), "1.0.0");
    auto info = bundle->path("Info", "plist");
    ASSERT_TRUE(info);
    EXPECT_TRUE(std::filesystem::is_regular_file(*info));
}
