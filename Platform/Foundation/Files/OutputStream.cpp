/*
 * Provides two byte sinks behind one interface: a growing buffer in memory and a file written
 * through a descriptor without buffering in between. Both accept bytes only while open and answer
 * -1 otherwise. A failure in the file is recorded on the stream, which then stays unusable because
 * open() acts only on a stream that was never opened.
 */
#include "Platform/Foundation/Files/OutputStream.hpp"

#include <fcntl.h>

#include "Platform/Foundation/Files/FileDescriptor.hpp"
#include "Platform/Foundation/Files/FileError.hpp"

namespace Foundation {
namespace {

class MemoryOutputStream final : public OutputStream {
public:
    std::ptrdiff_t write(const std::uint8_t* buffer, std::size_t maxLength) override {
        if (streamStatus() != StreamStatus::open) return -1;
        data_.append(buffer, maxLength);
        // Memory takes the whole buffer in one call, unlike a file, which may take less.
        return static_cast<std::ptrdiff_t>(maxLength);
    }

    bool hasSpaceAvailable() const override { return streamStatus() == StreamStatus::open; }
    // Answers in every state, so the bytes can be collected after close(); before any write the
    // result is empty data, not none.
    std::optional<Data> dataWrittenToMemory() const override { return data_; }

private:
    Data data_;
};

class FileOutputStream final : public OutputStream {
public:
    FileOutputStream(std::filesystem::path path, bool append) : path_(std::move(path)), append_(append) {}

    void open() override {
        // Guards the content as well as the descriptor: opening again without append would empty
        // the file once more.
        if (streamStatus() != StreamStatus::notOpen) return;
        try {
            // With O_APPEND the system puts each write at the file's current end, even if another
            // process has extended it. The mode matters only when the file is created.
            file_ = FileDescriptor::open(path_, O_WRONLY | O_CREAT | (append_ ? O_APPEND : O_TRUNC), privateFileMode);
            OutputStream::open();
        } catch (const FileError& error) {
            fail(error);
        }
    }

    void close() override {
        file_.close();
        OutputStream::close();
    }

    std::ptrdiff_t write(const std::uint8_t* buffer, std::size_t maxLength) override {
        if (streamStatus() != StreamStatus::open) return -1;
        // Returns before the system call, so an empty write cannot make the stream fail.
        if (maxLength == 0) return 0;
        ssize_t count = file_.write(buffer, maxLength);
        if (count < 0) {
            fail(FileError::fromErrno(FileError::Operation::write, path_));
            return -1;
        }
        // The count may be less than maxLength; the caller must then write the rest.
        return count;
    }

    // Tells only that the stream is open; a full disk shows up as -1 from write().
    bool hasSpaceAvailable() const override { return streamStatus() == StreamStatus::open; }

private:
    std::filesystem::path path_;
    bool append_;
    FileDescriptor file_;
};

}  // namespace

OutputStream::~OutputStream() = default;

std::shared_ptr<OutputStream> OutputStream::toMemory() {
    return std::make_shared<MemoryOutputStream>();
}

std::shared_ptr<OutputStream> OutputStream::toFileAtPath(const std::string& path, bool append) {
    if (path.empty()) return nullptr;
    return std::make_shared<FileOutputStream>(path, append);
}

}  // namespace Foundation
