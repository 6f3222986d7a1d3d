/*
 * Checks the two sources of a body stream, data in memory and a file on disk: which accessor is
 * non-null, what length is reported and which bytes come out.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Core/Sources/Core/Extensions/Foundation/StreamExtensions.hpp"
#include "Platform/Foundation/Files/FileManager.hpp"
#include "TevoKit/Sources/HTTP/HTTPInputStream.hpp"
#include "testing/TemporaryDirectory.hpp"

namespace {

using TevoKit::HTTPInputStream;

TEST(HTTPInputStreamTest, dataIsItsOwnSourceAndLength) {
    auto stream = HTTPInputStream::create(Foundation::Data::fromString("abc"));
    ASSERT_NE(stream->data(), nullptr);
    EXPECT_EQ(stream->file(), nullptr);
    EXPECT_EQ(stream->contentLength(), 3u);
    EXPECT_EQ(Core::data(*stream->stream()).toString(), "abc");
}

TEST(HTTPInputStreamTest, aFileIsReadWithTheSizeItHasAndStaysWhenTheStreamGoes) {
    Testing::TemporaryDirectory folder;
    auto path = folder.path() / "five.bin";
    // The unnamed stream is closed at the end of this statement, so all five bytes are on disk
    // before the size is read.
    std::ofstream(path) << "12345";
    auto url = Foundation::URL::fileURL(path);

    auto stream = HTTPInputStream::create(url, *Foundation::FileManager::default_());
    ASSERT_NE(stream, nullptr);
    ASSERT_NE(stream->file(), nullptr);
    EXPECT_EQ(*stream->file(), url);
    EXPECT_EQ(stream->contentLength(), 5u);
    EXPECT_EQ(Core::data(*stream->stream()).toString(), "12345");
    // Dropping the stream must not delete the file, which belongs to the caller.
    stream.reset();
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST(HTTPInputStreamTest, aFileWhoseSizeCannotBeReadHasNoLength) {
    Testing::TemporaryDirectory folder;
    // A missing file does not make create() fail; the stream exists and just reports no length.
    auto stream = HTTPInputStream::create(Foundation::URL::fileURL(folder.path() / "missing.bin"),
                                          *Foundation::FileManager::default_());
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->contentLength(), std::nullopt);
}

}  // namespace
