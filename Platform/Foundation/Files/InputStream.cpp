/*
 * Provides two byte sources behind one interface: bytes held in memory and a file read through a
 * descriptor. Both refuse to read until open() has succeeded, report the end as 0 and any other
 * unusable state as -1. They differ in when they notice the end: memory knows it with the last
 * byte, a file only on the following read.
 */
#include "Platform/Foundation/Files/InputStream.hpp"

#include <fcntl.h>

#include <algorithm>
#include <cstring>

#include "Platform/Foundation/Files/FileDescriptor.hpp"
#include "Platform/Foundation/Files/FileError.hpp"

namespace Foundation {
namespace {

class DataInputStream final : public InputStream {
public:
    explicit DataInputStream(Data data) : data_(std::move(data)) {}

    std::ptrdiff_t read(std::uint8_t* buffer, std::size_t maxLength) override {
        if (streamStatus() == StreamStatus::atEnd) return 0;
        if (streamStatus() != StreamStatus::open) return -1;
        // With 10 bytes and maxLength 4, three calls give 4, 4 and 2; the third already sets
        // atEnd. Position never passes the count, so the subtraction cannot wrap.
        std::size_t count = std::min(maxLength, data_.count() - position_);
        // memcpy needs valid pointers even for zero bytes, so an empty copy is skipped.
        if (count > 0) std::memcpy(buffer, data_.bytes() + position_, count);
        position_ += count;
        if (position_ == data_.count()) setStatus(StreamStatus::atEnd);
        return static_cast<std::ptrdiff_t>(count);
    }

    bool hasBytesAvailable() const override {
        return streamStatus() == StreamStatus::open && position_ < data_.count();
    }

    // Does not advance the position or look at the status: a reader that takes the bytes here and
    // then calls read() gets them again. The pointer is good only while the stream lives.
    const Data* data() const override { return position_ == 0 ? &data_ : nullptr; }

private:
    Data data_;
    std::size_t position_ = 0;
};

class FileInputStream final : public InputStream {
public:
    explicit FileInputStream(std::filesystem::path path) : path_(std::move(path)) {}

    void open() override {
        // Without this test a second call would replace the descriptor and restart the file from
        // its beginning.
        if (streamStatus() != StreamStatus::notOpen) return;
        try {
            file_ = FileDescriptor::open(path_, O_RDONLY);
            // The status changes only after the descriptor is there, so an open status implies a
            // usable file. A failure is not thrown; it shows in streamStatus() and streamError().
            InputStream::open();
        } catch (const FileError& error) {
            fail(error);
        }
    }

    void close() override {
        file_.close();
        InputStream::close();
    }

    std::ptrdiff_t read(std::uint8_t* buffer, std::size_t maxLength) override {
        if (streamStatus() == StreamStatus::atEnd) return 0;
        if (streamStatus() != StreamStatus::open) return -1;
        ssize_t count = file_.read(buffer, maxLength);
        if (count < 0) {
            fail(FileError::fromErrno(FileError::Operation::read, path_));
            return -1;
        }
        // A read into an empty buffer also gives 0, which says nothing about the end of the file.
        if (count == 0 && maxLength > 0) setStatus(StreamStatus::atEnd);
        return count;
    }

    // A file's end is known only when a read meets it.
    bool hasBytesAvailable() const override { return streamStatus() == StreamStatus::open; }

private:
    std::filesystem::path path_;
    FileDescriptor file_;
};

}  // namespace

InputStream::~InputStream() = default;

std::shared_ptr<InputStream> InputStream::withData(Data data) {
    return std::make_shared<DataInputStream>(std::move(data));
}

std::shared_ptr<InputStream> InputStream::withFileAtPath(const std::string& path) {
    if (path.empty()) return nullptr;
    // The file is not touched yet, so a missing one is noticed only by open().
    return std::make_shared<FileInputStream>(path);
}

}  // namespace Foundation
