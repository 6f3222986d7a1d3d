/*
 * Tests looking up a MIME type by file extension, both through the free function and through
 * registries built on a table file. A registry asks its table first and the built-in types second,
 * ignores the case of the extension, and answers nullopt when neither knows it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Platform/CoreServices/MIMETypeRegistry.hpp"
#include "testing/TemporaryDirectory.hpp"

namespace {

using CoreServices::MIMETypeRegistry;

TEST(MIMETypeRegistry, findsTheTypeOfAnExtensionInAnyCase) {
    for (auto [extension, type] : {std::pair{"json", "application/json"},
                                   {"JPG", "image/jpeg"},
                                   {"jpeg", "image/jpeg"},
                                   {"png", "image/png"},
                                   {"Txt", "text/plain"},
                                   {"pdf", "application/pdf"},
                                   {"mp4", "video/mp4"},
                                   {"zip", "application/zip"}}) {
        EXPECT_EQ(CoreServices::mimeType(extension), type) << extension;
    }
    EXPECT_EQ(CoreServices::mimeType("no-such-extension"), std::nullopt);
    EXPECT_EQ(CoreServices::mimeType(""), std::nullopt);
}

TEST(MIMETypeRegistry, readsTheTableFirstAndFallsBackOnTheBuiltInTypes) {
    Testing::TemporaryDirectory folder;
    auto table = folder.path() / "mime.types";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the registry opens it.
    std::ofstream(table) << "# comment line\n"
                            "application/x-orvane-json\tjson orv\n"
                            "text/x-second json\n"
                            "application/x-only-type\n";
    MIMETypeRegistry registry(table);
    // Two table lines claim json. The earlier one wins, and it also hides the built-in
    // application/json.
    EXPECT_EQ(registry.mimeType("json"), "application/x-orvane-json");
    EXPECT_EQ(registry.mimeType("ORV"), "application/x-orvane-json");
    EXPECT_EQ(registry.mimeType("gif"), "image/gif");

    // A table that does not exist is no error; the registry then answers from the built-in types
    // alone.
    MIMETypeRegistry withoutTable(folder.path() / "missing.types");
    EXPECT_EQ(withoutTable.mimeType("xml"), "application/xml");
    EXPECT_EQ(withoutTable.mimeType("orv"), std::nullopt);
}

}  // namespace
