#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "Platform/Foundation/Files/FileError.hpp"
#include "Platform/Foundation/Files/InputStream.hpp"
#include "testing/TemporaryDirectory.hpp"

namespace {

using Foundation::Data;
using Foundation::InputStream;
using Foundation::StreamStatus;

// Reads as a careful reader does: ask before each read, stop when nothing more is available.
std::vector<std::ptrdiff_t> readToTheEnd(InputStream& stream, Data& into, std::size_t chunk) {
    std::vector<std::ptrdiff_t> counts;
    std::vector<std::uint8_t> buffer(chunk);
    while (stream.hasBytesAvailable()) {
        auto count = stream.read(buffer.data(), buffer.size());
        counts.push_back(count);
        if (count < 0) break;
        into.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return counts;
}

TEST(InputStream, ofDataReadsItsBytesInChunksThenReportsTheEnd) {
    auto stream = InputStream::withData(Data::fromString("0123456789"));
    stream->open();
    Data read;
    EXPECT_EQ(readToTheEnd(*stream, read, 4), (std::vector<std::ptrdiff_t>{4, 4, 2}));
    EXPECT_EQ(read, Data::fromString("0123456789"));
    EXPECT_EQ(stream->streamStatus(), StreamStatus::atEnd);
    std::uint8_t byte;
    EXPECT_EQ(stream->read(&byte, 1), 0);
    EXPECT_FALSE(stream->streamError());
}

TEST(InputStream, ofEmptyDataHasNothingAvailableOnceOpen) {
    auto stream = InputStream::withData(Data());
    stream->open();
    EXPECT_FALSE(stream->hasBytesAvailable());
}

TEST(InputStream, readsOnceOnly) {
    auto stream = InputStream::withData(Data::fromString("abc"));
    std::uint8_t buffer[8];
    EXPECT_EQ(stream->read(buffer, sizeof buffer), -1);  // not open yet
    stream->open();
    stream->open();  // a second open leaves the stream as it is
    ASSERT_EQ(stream->read(buffer, 2), 2);
    stream->open();
    EXPECT_EQ(stream->read(buffer, sizeof buffer), 1);
    stream->close();
    stream->open();
    EXPECT_EQ(stream->streamStatus(), StreamStatus::closed);
    EXPECT_FALSE(stream->hasBytesAvailable());
    EXPECT_EQ(stream->read(buffer, sizeof buffer), -1);
}

TEST(InputStream, ofAFileReadsItsBytes) {
    Testing::TemporaryDirectory folder;
    auto path = folder.path() / "body.bin";
    std::string content(5000, 'x');
    content[4999] = 'y';
    std::ofstream(path, std::ios::binary) << content;
    auto stream = InputStream::withFileAtPath(path);
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->streamStatus(), StreamStatus::notOpen);
    stream->open();
    Data read;
    auto counts = readToTheEnd(*stream, read, 1024);
    EXPECT_EQ(read, Data::fromString(content));
    EXPECT_EQ(counts.back(), 0);  // the read that meets the end
    EXPECT_FALSE(stream->hasBytesAvailable());
    stream->close();
}

TEST(InputStream, ofAMissingFileFailsWhenOpened) {
    Testing::TemporaryDirectory folder;
    auto stream = InputStream::withFileAtPath(folder.path() / "missing.bin");
    ASSERT_TRUE(stream);
    stream->open();
    EXPECT_EQ(stream->streamStatus(), StreamStatus::error);
    ASSERT_TRUE(stream->streamError());
    ASSERT_TRUE(stream->streamError()->is<Foundation::FileError>());
    EXPECT_TRUE(stream->streamError()->as<Foundation::FileError>()->isNoSuchFile());
    EXPECT_FALSE(stream->hasBytesAvailable());
    std::uint8_t byte;
    EXPECT_EQ(stream->read(&byte, 1), -1);
    EXPECT_EQ(InputStream::withFileAtPath(""), nullptr);
}

}  // namespace
