#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Files/InputStream.hpp"
#include "Platform/Foundation/URL/URL.hpp"
#include "Platform/Foundation/Values/Data.hpp"

namespace Foundation {
class FileManager;
}

namespace TevoKit {

// The bytes of a request body, where they come from, and their count when it is known. The stream is read
// once; a file is never deleted here.
class TEVOKIT_API HTTPInputStream {
public:
    using Source = std::variant<Foundation::Data, Foundation::URL>;

    static std::shared_ptr<HTTPInputStream> create(Foundation::Data data);
    // None when no stream can be made for the URL; a size that cannot be read leaves the length absent.
    static std::shared_ptr<HTTPInputStream> create(const Foundation::URL& file,
                                                   const Foundation::FileManager& fileManager);

    const Source& source() const { return source_; }
    const std::shared_ptr<Foundation::InputStream>& stream() const { return stream_; }
    const std::optional<std::uint64_t>& contentLength() const { return contentLength_; }

    const Foundation::Data* data() const { return std::get_if<Foundation::Data>(&source_); }
    const Foundation::URL* file() const { return std::get_if<Foundation::URL>(&source_); }

private:
    // Built in place: GCC 12 warns falsely on moving a whole Source.
    template <class Kind>
    HTTPInputStream(Kind source, std::shared_ptr<Foundation::InputStream> stream,
                    std::optional<std::uint64_t> contentLength)
        : source_(std::in_place_type<Kind>, std::move(source)),
          stream_(std::move(stream)),
          contentLength_(contentLength) {}

    Source source_;
    std::shared_ptr<Foundation::InputStream> stream_;
    std::optional<std::uint64_t> contentLength_;
};

}  // namespace TevoKit
