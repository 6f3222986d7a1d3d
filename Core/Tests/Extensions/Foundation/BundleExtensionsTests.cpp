/*
 * Checks the metadata read from bundles, first from the library's own and then from a folder
 * holding a hand-written property list.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Core/Sources/Core/Extensions/Foundation/BundleExtensions.hpp"
#include "testing/TemporaryDirectory.hpp"

namespace {

TEST(BundleExtensions, theLibrarysBundleCarriesItsIdentifierAndVersion) {
    auto bundle = Core::tevokitBundle();
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->bundleIdentifier(), "com.orvane.Core");
    EXPECT_EQ(Core::appName(*bundle), "Core");
    EXPECT_EQ(Core::version(*bundle), "1.0.0");
    EXPECT_TRUE(bundle->path("PackageMetadata", "plist").has_value());
    EXPECT_EQ(Core::tevokitBundle(), bundle);
}

TEST(BundleExtensions, missingOrNonTextKeysReadAsEmpty) {
    Testing::TemporaryDirectory folder;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // bundle is opened.
    std::ofstream(folder.path() / "Info.plist") << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>CFBundleExecutable</key><string>Host</string>
<key>CFBundleShortVersionString</key><integer>3</integer>
</dict></plist>)";
    auto bundle = Foundation::Bundle::atPath(folder.path());
    EXPECT_EQ(Core::appName(*bundle), "Host");
    // The version is the integer 3, which is not converted to text. The build key is absent, and
    // both cases read as empty.
    EXPECT_EQ(Core::version(*bundle), "");
    EXPECT_EQ(Core::build(*bundle), "");
}

}  // namespace
