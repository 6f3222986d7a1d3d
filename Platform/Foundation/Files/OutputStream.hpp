#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Files/Stream.hpp"
#include "Platform/Foundation/Values/Data.hpp"

namespace Foundation {

// A sink of bytes.
class PLATFORM_API OutputStream : public Stream {
public:
    ~OutputStream() override;

    // A stream that keeps what is written; read it back with dataWrittenToMemory().
    static std::shared_ptr<OutputStream> toMemory();
    // A stream into a file, created (0600) when missing, emptied unless append is set; the file is opened
    // by open(), which fails on the stream when it cannot. Every write goes straight to the file, so its
    // size is right before the stream is closed. None for an empty path.
    static std::shared_ptr<OutputStream> toFileAtPath(const std::string& path, bool append);

    // Writes up to maxLength bytes: the count written (possibly fewer), or -1 when the stream is not open
    // or fails.
    virtual std::ptrdiff_t write(const std::uint8_t* buffer, std::size_t maxLength) = 0;
    virtual bool hasSpaceAvailable() const = 0;
    // The bytes written so far to a stream to memory (the platform's dataWrittenToMemoryStreamKey
    // property); none for any other stream.
    virtual std::optional<Data> dataWrittenToMemory() const { return std::nullopt; }

protected:
    OutputStream() = default;
};

}  // namespace Foundation
