/*
 * Wraps one POSIX descriptor with a single owner: open or adopt takes it, moves hand it on, and
 * close or the destructor releases it. The value -1 stands for no descriptor and makes closing a
 * no-op. Single reads and writes leave errno to the caller, while open, writeAll and sync throw
 * FileError.
 */
#include "Platform/Foundation/Files/FileDescriptor.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "Platform/Foundation/Files/FileError.hpp"

namespace Foundation {

FileDescriptor::~FileDescriptor() {
    close();
}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        // Releases the descriptor held so far; without the self-check above, a self-move would
        // close the file it should keep.
        close();
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

FileDescriptor FileDescriptor::open(const std::filesystem::path& path, int flags, mode_t mode) {
    int descriptor;
    do {
        // O_CLOEXEC is added whatever the flags, so the descriptor does not pass to programs
        // started by exec.
        descriptor = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) throw FileError::fromErrno(FileError::Operation::open, path);
    return FileDescriptor(descriptor);
}

FileDescriptor FileDescriptor::adopt(int descriptor) {
    return FileDescriptor(descriptor);
}

ssize_t FileDescriptor::read(void* buffer, std::size_t count) const {
    ssize_t result;
    do {
        result = ::read(descriptor_, buffer, count);
    } while (result < 0 && errno == EINTR);
    return result;
}

ssize_t FileDescriptor::write(const void* buffer, std::size_t count) const {
    ssize_t result;
    do {
        result = ::write(descriptor_, buffer, count);
    } while (result < 0 && errno == EINTR);
    return result;
}

void FileDescriptor::writeAll(const void* buffer, std::size_t count, const std::filesystem::path& path) const {
    auto bytes = static_cast<const char*>(buffer);
    while (count > 0) {
        // A write may take only part of the data: of 10 bytes it may move 4, and the next round
        // sends the other 6.
        ssize_t written = write(bytes, count);
        if (written < 0) throw FileError::fromErrno(FileError::Operation::write, path);
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
}

void FileDescriptor::sync(const std::filesystem::path& path) const {
    if (::fsync(descriptor_) != 0) throw FileError::fromErrno(FileError::Operation::write, path);
}

void FileDescriptor::close() {
    if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
}

}  // namespace Foundation
