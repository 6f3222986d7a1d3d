#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Core/Sources/Core/PackageMetadata.hpp"
#include "Platform/Foundation/Coding/PropertyListEncoder.hpp"
#include "testing/TemporaryDirectory.hpp"

namespace {

using Core::PackageMetadata;

// A bundle folder holding the given PackageMetadata.plist, or none.
class PackageMetadataRead : public testing::Test {
protected:
    void writeResource(std::string_view content) {
        std::ofstream(folder.path() / "PackageMetadata.plist", std::ios::binary)
            .write(content.data(), static_cast<std::streamsize>(content.size()));
    }
    PackageMetadata read() { return PackageMetadata::read(*Foundation::Bundle::atPath(folder.path()), out); }

    Testing::TemporaryDirectory folder;
    std::ostringstream out;
};

constexpr const char* line = "Unable to read PackageMetadata from disk, error: ";

TEST_F(PackageMetadataRead, readsTheIdentifierAndVersionFromXML) {
    writeResource(R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>id</key><string>com.orvane.Sample</string>
<key>version</key><dict><key>major</key><integer>1</integer><key>minor</key><integer>2</integer><key>patch</key><integer>3</integer></dict>
</dict></plist>)");
    auto metadata = read();
    EXPECT_EQ(metadata.id, "com.orvane.Sample");
    EXPECT_EQ(metadata.version.description(), "1.2.3");
    EXPECT_EQ(out.str(), "");
}

TEST_F(PackageMetadataRead, readsABinaryPropertyList) {
    PackageMetadata written{"com.orvane.Binary", {4, 5, 6}};
    writeResource(Foundation::PropertyListEncoder().encode(written).toString());
    EXPECT_EQ(read(), written);
}

TEST_F(PackageMetadataRead, aMissingKeyGivesUnknownAndNamesTheDecodingError) {
    writeResource(R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>id</key><string>com.orvane.Sample</string>
<key>version</key><dict><key>major</key><integer>1</integer><key>minor</key><integer>2</integer></dict>
</dict></plist>)");
    EXPECT_EQ(read(), PackageMetadata::unknown());
    EXPECT_EQ(out.str().rfind(line, 0), 0u) << out.str();
    EXPECT_NE(out.str().find("keyNotFound"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("patch"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().back(), '\n');
}

TEST_F(PackageMetadataRead, aMissingResourceGivesUnknownAndNamesFileNotFound) {
    auto metadata = read();
    EXPECT_EQ(metadata.id, "unknown");
    EXPECT_EQ(metadata.version, (PackageMetadata::Version{0, 0, 0}));
    EXPECT_EQ(out.str(), std::string(line) + "fileNotFound\n");
}

TEST(PackageMetadata, theLibrarysOwnIsReadOnceWithoutAWord) {
    testing::internal::CaptureStdout();
    auto first = PackageMetadata::tevokit();
    auto second = PackageMetadata::tevokit();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(first, (PackageMetadata{"com.orvane.Core", {1, 0, 0}}));
    EXPECT_EQ(second, first);
}

TEST(PackageMetadata, errorsCompareAndHashByKind) {
    EXPECT_EQ(PackageMetadata::Error::fileNotFound(), PackageMetadata::Error::fileNotFound());
    EXPECT_EQ(std::hash<PackageMetadata::Error>{}(PackageMetadata::Error::fileNotFound()),
              std::hash<PackageMetadata::Error>{}(PackageMetadata::Error::fileNotFound()));
}

}  // namespace
