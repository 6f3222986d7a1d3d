/*
 * Checks the text of the named types and the choice of a type from a file extension.
 */
#include <gtest/gtest.h>

#include "TevoKit/Sources/HTTP/HTTPMimeType.hpp"

namespace {

using TevoKit::HTTPMimeType;

TEST(HTTPMimeTypeTest, namedTypesHaveTheirText) {
    EXPECT_EQ(HTTPMimeType::json().rawValue, "application/json");
    EXPECT_EQ(HTTPMimeType::jpeg().rawValue, "image/jpeg");
    EXPECT_EQ(HTTPMimeType::urlEncoded().rawValue, "application/x-www-form-urlencoded");
    EXPECT_EQ(HTTPMimeType::octetStream().rawValue, "application/octet-stream");
}

TEST(HTTPMimeTypeTest, detectsATypeByExtensionAndFallsBackToBytes) {
    // Extensions are given without a dot. An unknown or empty one is no error and gives
    // octetStream().
    EXPECT_EQ(HTTPMimeType::detect("json"), HTTPMimeType::json());
    EXPECT_EQ(HTTPMimeType::detect("jpg"), HTTPMimeType::jpeg());
    EXPECT_EQ(HTTPMimeType::detect("no-such-extension"), HTTPMimeType::octetStream());
    EXPECT_EQ(HTTPMimeType::detect(""), HTTPMimeType::octetStream());
}

}  // namespace
