#include "Core/Sources/Core/Extensions/Foundation/StreamExtensions.hpp"

#include <array>
#include <cstdint>

#include "Core/Sources/Core/Extensions/Foundation/StreamError.hpp"

namespace Core {

namespace {

struct Closing {
    Foundation::Stream& stream;
    ~Closing() { stream.close(); }
};

// Bytes left over once the output has no more space are a failure, never dropped in silence.
void writeChunk(Foundation::OutputStream& output, const std::uint8_t* bytes, std::size_t count) {
    while (count > 0 && output.hasSpaceAvailable()) {
        auto written = output.write(bytes, count);
        if (auto error = output.streamError()) error->rethrow();
        if (written <= 0) throw StreamError::writeError();  // taking no byte would loop for ever
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
    if (count > 0) throw StreamError::writeError();
}

}  // namespace

void write(Foundation::OutputStream& output, std::string_view text) {
    write(output, Foundation::Data(text.data(), text.size()));
}

void write(Foundation::OutputStream& output, const Foundation::Data& bytes) {
    write(output, *Foundation::InputStream::withData(bytes));
}

void write(Foundation::OutputStream& output, Foundation::InputStream& input) {
    input.open();
    Closing closing{input};
    if (!input.hasBytesAvailable()) return;
    do {
        std::array<std::uint8_t, readChunkSize> buffer{};
        auto count = input.read(buffer.data(), buffer.size());
        if (count < 0) throw StreamError::readError(input.streamError());
        writeChunk(output, buffer.data(), static_cast<std::size_t>(count));
    } while (input.hasBytesAvailable());
}

Foundation::Data data(Foundation::InputStream& input) {
    input.open();
    auto memory = Foundation::OutputStream::toMemory();
    memory->open();
    Closing closingInput{input};
    Closing closingMemory{*memory};
    write(*memory, input);
    auto bytes = memory->dataWrittenToMemory();
    if (!bytes) throw StreamError::readError();
    return *bytes;
}

}  // namespace Core
