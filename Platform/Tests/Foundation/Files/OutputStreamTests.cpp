#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "Platform/Foundation/Files/FileError.hpp"
#include "Platform/Foundation/Files/FileManager.hpp"
#include "Platform/Foundation/Files/InputStream.hpp"
#include "Platform/Foundation/Files/OutputStream.hpp"
#include "testing/TemporaryDirectory.hpp"

namespace {

using Foundation::Data;
using Foundation::OutputStream;
using Foundation::StreamStatus;

std::ptrdiff_t write(OutputStream& stream, std::string_view text) {
    return stream.write(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

std::string fileContent(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(OutputStream, toMemoryKeepsWhatIsWritten) {
    auto stream = OutputStream::toMemory();
    EXPECT_FALSE(stream->hasSpaceAvailable());
    EXPECT_EQ(write(*stream, "early"), -1);
    stream->open();
    ASSERT_TRUE(stream->hasSpaceAvailable());
    EXPECT_EQ(write(*stream, "multi"), 5);
    EXPECT_EQ(write(*stream, ""), 0);
    EXPECT_EQ(write(*stream, "part"), 4);
    EXPECT_EQ(stream->dataWrittenToMemory(), Data::fromString("multipart"));
    stream->close();
    EXPECT_EQ(stream->dataWrittenToMemory(), Data::fromString("multipart"));
    EXPECT_EQ(write(*stream, "late"), -1);
}

TEST(OutputStream, toAFileWritesThroughSoItsSizeIsRightBeforeClose) {
    Testing::TemporaryDirectory folder;
    auto path = folder.path() / "body.multipart";
    auto stream = OutputStream::toFileAtPath(path, false);
    ASSERT_TRUE(stream);
    stream->open();
    ASSERT_EQ(write(*stream, "--B1\r\n"), 6);
    ASSERT_EQ(write(*stream, "--B1--\r\n"), 8);
    EXPECT_EQ(Foundation::FileManager::default_()->attributesOfItem(path).size, 14u);
    EXPECT_EQ(stream->dataWrittenToMemory(), std::nullopt);
    stream->close();

    auto input = Foundation::InputStream::withFileAtPath(path);
    input->open();
    std::uint8_t buffer[32];
    EXPECT_EQ(
        std::string(reinterpret_cast<char*>(buffer), static_cast<std::size_t>(input->read(buffer, sizeof buffer))),
        "--B1\r\n--B1--\r\n");
}

TEST(OutputStream, toAFileReplacesOrAppends) {
    Testing::TemporaryDirectory folder;
    auto path = folder.path() / "log.txt";
    struct Case {
        bool append;
        std::string expected;
    };
    for (const auto& [append, expected] : {Case{true, "old content+new"}, Case{false, "+new"}}) {
        std::ofstream(path) << "old content";
        auto stream = OutputStream::toFileAtPath(path, append);
        stream->open();
        write(*stream, "+new");
        stream->close();
        EXPECT_EQ(fileContent(path), expected) << append;
    }
}

TEST(OutputStream, toAFileMakesItPrivateToTheUser) {
    Testing::TemporaryDirectory folder;
    auto path = folder.path() / "new.bin";
    auto stream = OutputStream::toFileAtPath(path, false);
    stream->open();
    struct stat info;
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(OutputStream, toAFileInAMissingFolderFailsWhenOpened) {
    Testing::TemporaryDirectory folder;
    auto stream = OutputStream::toFileAtPath(folder.path() / "missing" / "body.bin", false);
    ASSERT_TRUE(stream);
    stream->open();
    EXPECT_EQ(stream->streamStatus(), StreamStatus::error);
    ASSERT_TRUE(stream->streamError());
    EXPECT_TRUE(stream->streamError()->is<Foundation::FileError>());
    EXPECT_FALSE(stream->hasSpaceAvailable());
    EXPECT_EQ(write(*stream, "x"), -1);
    EXPECT_EQ(OutputStream::toFileAtPath("", true), nullptr);
}

}  // namespace
