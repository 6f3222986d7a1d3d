#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Files/Stream.hpp"
#include "Platform/Foundation/Values/Data.hpp"

namespace Foundation {

// A source of bytes, read once from the start to the end.
class PLATFORM_API InputStream : public Stream {
public:
    ~InputStream() override;

    // A stream of the bytes in memory.
    static std::shared_ptr<InputStream> withData(Data data);
    // A stream of a file's bytes; the file is opened by open(), which fails on the stream when it cannot.
    // None for an empty path.
    static std::shared_ptr<InputStream> withFileAtPath(const std::string& path);

    // Reads up to maxLength bytes: the count read, 0 at the end, -1 when the stream is not open or fails.
    virtual std::ptrdiff_t read(std::uint8_t* buffer, std::size_t maxLength) = 0;
    // True while the stream is open and may give more bytes; false once the end is reached, so a
    // reader that asks before each read never loops on empty reads.
    virtual bool hasBytesAvailable() const = 0;
    // The bytes of a stream made from memory, for a reader that can take them whole without reading; null
    // for other streams and once reading has begun.
    virtual const Data* data() const { return nullptr; }

protected:
    InputStream() = default;
};

}  // namespace Foundation
