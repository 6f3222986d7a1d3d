#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>

namespace Foundation {

// Files the platform layer creates are private to the user.
constexpr mode_t privateFileMode = 0600;

// An open POSIX file, closed on destruction; internal to the platform layer. Reads and writes go
// straight to the system, retried when a signal interrupts them, so nothing is buffered in user space.
class FileDescriptor {
public:
    FileDescriptor() = default;
    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    // Throws FileError when the file cannot be opened.
    static FileDescriptor open(const std::filesystem::path& path, int flags, mode_t mode = 0);
    // Adopts a descriptor that is already open.
    static FileDescriptor adopt(int descriptor);

    bool isOpen() const { return descriptor_ >= 0; }
    // For poll(); -1 when closed.
    int descriptor() const { return descriptor_; }
    // One read or one write: the count moved, or -1 with errno set.
    ssize_t read(void* buffer, std::size_t count) const;
    ssize_t write(const void* buffer, std::size_t count) const;
    // Throw FileError, naming path, when they fail.
    void writeAll(const void* buffer, std::size_t count, const std::filesystem::path& path) const;
    void sync(const std::filesystem::path& path) const;
    void close();

private:
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    int descriptor_ = -1;
};

}  // namespace Foundation
