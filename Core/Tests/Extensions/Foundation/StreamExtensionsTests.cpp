/*
 * Checks the copying of text, data and input streams into an output stream, and the reading of a
 * stream to its end. The two stream classes here stand at either end of a copy and provoke each
 * failure: a write error, an output that is full, and a read error. The tests then look at which
 * error comes out, what had already been written, and whether the input was closed. Outputs are
 * opened by the test before a copy, while inputs are left to the called function.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "Core/Sources/Core/Extensions/Foundation/StreamError.hpp"
#include "Core/Sources/Core/Extensions/Foundation/StreamExtensions.hpp"
#include "testing/TemporaryDirectory.hpp"

namespace {

using Foundation::Data;
using Foundation::InputStream;
using Foundation::OutputStream;
using Foundation::StreamStatus;

struct DiskFull final : Base::Error {
    std::string description() const override { return "disk full"; }
};

// An output stream that keeps what it is given, writes at most `capacity` bytes in all (while still
// claiming space, if told to) and can be made to fail its writes, so the copy's handling of each answer
// can be seen.
class RecordingOutputStream final : public OutputStream {
public:
    // By default it takes everything and never fails.
    explicit RecordingOutputStream(std::size_t capacity = SIZE_MAX, bool failing = false, bool claimsSpace = false)
        : capacity_(capacity), failing_(failing), claimsSpace_(claimsSpace) {}

    std::ptrdiff_t write(const std::uint8_t* buffer, std::size_t maxLength) override {
        if (failing_) {
            // The error is left with the stream and -1 only signals it, so the copy has to fetch
            // the error from the stream.
            fail(DiskFull());
            return -1;
        }
        // Takes what still fits, and 0 when full. The subtraction cannot wrap, because no write
        // goes past the capacity.
        auto count = std::min(maxLength, capacity_ - bytes.size());
        // Records the length asked for, not the part taken, so the tests see the chunk sizes
        // chosen by the copy.
        writes.push_back(maxLength);
        bytes.insert(bytes.end(), buffer, buffer + count);
        return static_cast<std::ptrdiff_t>(count);
    }
    bool hasSpaceAvailable() const override { return claimsSpace_ || bytes.size() < capacity_; }

    std::vector<std::size_t> writes;
    std::vector<std::uint8_t> bytes;

private:
    std::size_t capacity_;
    bool failing_;
    bool claimsSpace_;
};

// An input stream whose first read fails.
class FailingInputStream final : public InputStream {
public:
    std::ptrdiff_t read(std::uint8_t*, std::size_t) override {
        fail(DiskFull());
        return -1;
    }
    // Claims bytes while open, so a copy goes on to the read that fails.
    bool hasBytesAvailable() const override { return streamStatus() == StreamStatus::open; }
};

Data bytes(std::size_t count) {
    std::vector<std::uint8_t> content(count);
    // The cast keeps the low eight bits: index 37 gives 259, stored as 3. Since 7 and 256 share no
    // factor, a value repeats only after 256 bytes.
    for (std::size_t i = 0; i < count; ++i) content[i] = static_cast<std::uint8_t>(i * 7);
    return Data(std::move(content));
}

TEST(StreamCopy, writingTheEmptyTextWritesNothing) {
    RecordingOutputStream output;
    output.open();
    Core::write(output, "");
    // There is no call at all, not even one of length zero.
    EXPECT_TRUE(output.writes.empty());
}

TEST(StreamCopy, copiesInChunksOfAtMostOneKilobyteInOrder) {
    RecordingOutputStream output;
    output.open();
    auto content = bytes(2500);
    auto input = InputStream::withData(content);
    Core::write(output, *input);
    // 2500 bytes are two full chunks of 1024 and a rest of 452.
    EXPECT_EQ(output.writes, (std::vector<std::size_t>{1024, 1024, 452}));
    EXPECT_EQ(Data(output.bytes), content);
    EXPECT_EQ(input->streamStatus(), StreamStatus::closed);
}

TEST(StreamCopy, writesTextAsUTF8IntoAFile) {
    Testing::TemporaryDirectory folder;
    auto path = folder.path() / "part.txt";
    auto output = OutputStream::toFileAtPath(path, false);
    output->open();
    Core::write(*output, "Grüße\r\n");
    Core::write(*output, Data::fromString("end"));
    // Closed before the file is read back, so that all of the text has reached it.
    output->close();
    std::ifstream file(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "Grüße\r\nend");
}

TEST(StreamCopy, theOutputStreamsOwnErrorIsPassedOnAndTheInputIsClosed) {
    RecordingOutputStream output(SIZE_MAX, true);
    output.open();
    auto input = InputStream::withData(bytes(10));
    // The stream's error arrives as it is, not wrapped in a `StreamError` as a failed read is.
    EXPECT_THROW(Core::write(output, *input), DiskFull);
    EXPECT_EQ(input->streamStatus(), StreamStatus::closed);
}

TEST(StreamCopy, bytesLeftWhenTheOutputIsFullAreAWriteError) {
    for (bool claimsSpace : {false, true}) {  // full, or claiming space but taking no byte
        // The first chunk of 1024 fits and 476 bytes of the second do, which makes 1500. The rest
        // finds no room, and with `claimsSpace` set the copy can tell only from a write that
        // returns 0, which must not make it loop for ever.
        RecordingOutputStream output(1500, false, claimsSpace);
        output.open();
        try {
            Core::write(output, bytes(2500));
            ADD_FAILURE() << "the copy reported success with bytes dropped";
        } catch (const Core::StreamError& error) {
            EXPECT_EQ(error.kind(), Core::StreamError::Kind::writeError);
            // The stream itself reported no error here, so there is none to carry.
            EXPECT_FALSE(error.underlying().has_value());
        }
        EXPECT_EQ(output.bytes.size(), 1500u);  // what was written stays written
    }
}

TEST(StreamCopy, aFailedReadIsAReadErrorCarryingTheStreamsError) {
    RecordingOutputStream output;
    output.open();
    auto input = std::make_shared<FailingInputStream>();
    try {
        Core::write(output, *input);
        FAIL();
    } catch (const Core::StreamError& error) {
        EXPECT_EQ(error.kind(), Core::StreamError::Kind::readError);
        ASSERT_TRUE(error.underlying().has_value());
        EXPECT_TRUE(error.underlying()->is<DiskFull>());
        EXPECT_EQ(error.description(), "readError(disk full)");
    }
    // The input is closed on the failing way out too.
    EXPECT_EQ(input->streamStatus(), StreamStatus::closed);
}

TEST(StreamData, readsAStreamToItsEnd) {
    auto content = bytes(3000);
    EXPECT_EQ(Core::data(*InputStream::withData(content)), content);
    // An empty stream gives empty data, not an error.
    EXPECT_EQ(Core::data(*InputStream::withData(Data())), Data());
}

TEST(StreamData, readsAFileToItsEnd) {
    Testing::TemporaryDirectory folder;
    auto path = folder.path() / "content.bin";
    auto content = bytes(5000);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(content.bytes()), 5000);
    EXPECT_EQ(Core::data(*InputStream::withFileAtPath(path)), content);
}

}  // namespace
