#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "Platform/Base/FatalError.hpp"
#include "Platform/Foundation/Files/Bundle.hpp"
#include "testing/TemporaryDirectory.hpp"

namespace {

namespace fs = std::filesystem;
using Foundation::Bundle;

constexpr const char* xmlInfo = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>CFBundleIdentifier</key><string>com.orvane.Sample</string>
    <key>CFBundleExecutable</key><string>Sample</string>
    <key>CFBundleShortVersionString</key><string>2.4.1</string>
    <key>CFBundleVersion</key><integer>12</integer>
</dict>
</plist>
)";

// A binary property list of {CFBundleIdentifier: "com.orvane.Binary", CFBundleVersion: "7", Count: 3}.
constexpr unsigned char binaryInfo[] = {
    0x62, 0x70, 0x6c, 0x69, 0x73, 0x74, 0x30, 0x30, 0xd3, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x5f, 0x10, 0x12,
    0x43, 0x46, 0x42, 0x75, 0x6e, 0x64, 0x6c, 0x65, 0x49, 0x64, 0x65, 0x6e, 0x74, 0x69, 0x66, 0x69, 0x65, 0x72,
    0x5f, 0x10, 0x0f, 0x43, 0x46, 0x42, 0x75, 0x6e, 0x64, 0x6c, 0x65, 0x56, 0x65, 0x72, 0x73, 0x69, 0x6f, 0x6e,
    0x55, 0x43, 0x6f, 0x75, 0x6e, 0x74, 0x5f, 0x10, 0x11, 0x63, 0x6f, 0x6d, 0x2e, 0x6f, 0x72, 0x76, 0x61, 0x6e,
    0x65, 0x2e, 0x42, 0x69, 0x6e, 0x61, 0x72, 0x79, 0x51, 0x37, 0x10, 0x03, 0x08, 0x0f, 0x24, 0x36, 0x3c, 0x50,
    0x52, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x54};

void writeFile(const fs::path& path, std::string_view content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
}

TEST(Bundle, readsTheTextKeysOfAnXMLInfoPlist) {
    Testing::TemporaryDirectory folder;
    writeFile(folder.path() / "Info.plist", xmlInfo);
    auto bundle = Bundle::atPath(folder.path());
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->bundleIdentifier(), "com.orvane.Sample");
    EXPECT_EQ(bundle->infoString("CFBundleExecutable"), "Sample");
    EXPECT_EQ(bundle->infoString("CFBundleShortVersionString"), "2.4.1");
    EXPECT_EQ(bundle->infoString("CFBundleVersion"), std::nullopt);  // an integer is not text
    EXPECT_EQ(bundle->infoDictionary().size(), 3u);
}

TEST(Bundle, readsABinaryInfoPlist) {
    Testing::TemporaryDirectory folder;
    writeFile(folder.path() / "Info.plist",
              std::string_view(reinterpret_cast<const char*>(binaryInfo), sizeof binaryInfo));
    auto bundle = Bundle::atPath(folder.path());
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->bundleIdentifier(), "com.orvane.Binary");
    EXPECT_EQ(bundle->infoString("CFBundleVersion"), "7");
    EXPECT_EQ(bundle->infoString("Count"), std::nullopt);
}

TEST(Bundle, withoutAReadableInfoPlistHasNoKeys) {
    Testing::TemporaryDirectory folder;
    EXPECT_TRUE(Bundle::atPath(folder.path())->infoDictionary().empty());
    writeFile(folder.path() / "Info.plist", "<plist><dict><key>CFBundleIdentifier");
    EXPECT_EQ(Bundle::atPath(folder.path())->bundleIdentifier(), std::nullopt);
    EXPECT_EQ(Bundle::atPath(folder.path() / "missing"), nullptr);
}

TEST(Bundle, findsResourcesByNameAndType) {
    Testing::TemporaryDirectory folder;
    writeFile(folder.path() / "PackageMetadata.plist", "x");
    writeFile(folder.path() / "LICENSE", "x");
    auto bundle = Bundle::atPath(folder.path());
    EXPECT_EQ(bundle->path("PackageMetadata", "plist"), folder.path() / "PackageMetadata.plist");
    EXPECT_EQ(bundle->path("LICENSE"), folder.path() / "LICENSE");
    EXPECT_EQ(bundle->path("PackageMetadata", "json"), std::nullopt);
}

TEST(Bundle, refusesNamesThatLeaveItsFolder) {
    Testing::TemporaryDirectory root;
    writeFile(root.path() / "secret.plist", "x");
    writeFile(root.path() / "bundle" / "sub" / "inner.plist", "x");
    auto bundle = Bundle::atPath(root.path() / "bundle");
    struct Case {
        std::string name, type;
    };
    for (const auto& [name, type] :
         {Case{"../secret", "plist"}, Case{(root.path() / "secret").string(), "plist"}, Case{"sub/inner", "plist"},
          Case{"..", ""}, Case{".", ""}, Case{"", "plist"}, Case{"sub", "/inner.plist"}}) {
        EXPECT_EQ(bundle->path(name, type), std::nullopt) << name << " " << type;
    }
}

TEST(Bundle, ofALibraryIsItsResourceFolderInTheBuildTreeOrUnderShareAfterInstall) {
    Testing::TemporaryDirectory root;
    struct Case {
        std::string library, resources;
    };
    for (const auto& [library, resources] :
         {Case{"build/lib/libSample.so.1", "build/lib/Sample.resources"},
          Case{"usr/lib/x86_64-linux-gnu/libSample.so.1.0.0", "usr/share/Sample"},
          Case{"opt/lib/libSample.so", "opt/share/Sample"}, Case{"opt64/lib64/libSample.so", "opt64/share/Sample"}}) {
        writeFile(root.path() / library, "");
        writeFile(root.path() / resources / "Info.plist", xmlInfo);
        auto bundle = Bundle::forLibrary(root.path() / library);
        EXPECT_EQ(bundle->bundlePath(), root.path() / resources) << library;
        EXPECT_EQ(bundle->executablePath(), root.path() / library);
        EXPECT_EQ(bundle->bundleIdentifier(), "com.orvane.Sample") << library;
    }
}

TEST(Bundle, isFoundFromAnAddressInsideALibrary) {
    auto bundle = Bundle::forAddress(reinterpret_cast<const void*>(&Base::fatalError));
    ASSERT_TRUE(bundle);
    ASSERT_TRUE(bundle->executablePath());
    fs::path library = *bundle->executablePath();
    EXPECT_TRUE(library.filename().string().starts_with("libPlatform.so"));
    EXPECT_EQ(bundle->bundlePath(), library.parent_path() / "Platform.resources");
    EXPECT_EQ(Bundle::forAddress(reinterpret_cast<const void*>(&Bundle::main)), bundle);  // one object per library
}

struct TestToken {};

TEST(Bundle, mainIsTheExecutablesFolder) {
    static const int insideTheExecutable = 0;
    auto bundle = Bundle::main();
    EXPECT_EQ(Bundle::forAddress(&insideTheExecutable), bundle);
    EXPECT_EQ(Bundle::forClass<TestToken>(), bundle);
    EXPECT_EQ(Bundle::forAddress(std::make_unique<int>().get()), nullptr);
    ASSERT_TRUE(bundle->executablePath());
    fs::path executable = *bundle->executablePath();
    EXPECT_EQ(executable.filename(), "PlatformTests");
    EXPECT_EQ(bundle->bundlePath(), executable.parent_path());
}

}  // namespace
