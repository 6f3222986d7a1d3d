#pragma once

#include <string_view>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Files/InputStream.hpp"
#include "Platform/Foundation/Files/OutputStream.hpp"
#include "Platform/Foundation/Values/Data.hpp"

namespace Core {

// Copies into an output stream that the caller has opened and will close. Bytes already written stay
// written when a copy fails with a StreamError or the output stream's own error.
CORE_API void write(Foundation::OutputStream& output, std::string_view text);
CORE_API void write(Foundation::OutputStream& output, const Foundation::Data& bytes);
// Opens the input, copies it in chunks of readChunkSize bytes, and closes it, also on failure.
CORE_API void write(Foundation::OutputStream& output, Foundation::InputStream& input);

// Reads the stream to its end.
CORE_API Foundation::Data data(Foundation::InputStream& input);

inline constexpr std::size_t readChunkSize = 1024;

}  // namespace Core
