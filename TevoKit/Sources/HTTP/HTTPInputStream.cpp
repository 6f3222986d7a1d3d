#include "TevoKit/Sources/HTTP/HTTPInputStream.hpp"

#include "Platform/Foundation/Files/FileManager.hpp"

namespace TevoKit {

std::shared_ptr<HTTPInputStream> HTTPInputStream::create(Foundation::Data data) {
    auto stream = Foundation::InputStream::withData(data);
    auto length = static_cast<std::uint64_t>(data.count());
    return std::shared_ptr<HTTPInputStream>(new HTTPInputStream(std::move(data), std::move(stream), length));
}

std::shared_ptr<HTTPInputStream> HTTPInputStream::create(const Foundation::URL& file,
                                                         const Foundation::FileManager& fileManager) {
    auto path = file.filePath();
    auto stream = Foundation::InputStream::withFileAtPath(path);
    if (!stream) return nullptr;
    std::optional<std::uint64_t> length;
    try {
        length = fileManager.attributesOfItem(path).size;
    } catch (const Base::Error&) {
        // Only the length is lost; the stream may still be read.
    }
    return std::shared_ptr<HTTPInputStream>(new HTTPInputStream(file, std::move(stream), length));
}

}  // namespace TevoKit
