#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "TevoKit/Sources/HTTP/HTTPInputStream.hpp"
#include "TevoKit/Sources/HTTP/Multipart/Multipart.hpp"
#include "TevoKit/Sources/HTTP/Multipart/MultipartBuilder.hpp"

namespace Foundation {
class FileManager;
}

namespace TevoKit {

// Collects the parts of one multipart body while it is made, then writes them to a temporary file.
// Internal to HTTPBody::multipart.
class TEVOKIT_API DefaultMultipartBuilder final : public MultipartBuilder {
public:
    // Without a boundary, the last 12 hexadecimal digits of a new UUID.
    DefaultMultipartBuilder(std::optional<std::string> boundary,
                            std::shared_ptr<const Foundation::FileManager> fileManager);

    void add(Multipart part) override { parts_.push_back(std::move(part)); }

    // Writes every part between boundary lines into "<temporary directory>/<UUID>.multipart" (mode 0600,
    // never deleted here) and gives a stream of that file, whose length is the file's size. Throws
    // MultipartError, or the stream error of a failed write or read; a file already begun stays.
    std::shared_ptr<HTTPInputStream> stream() const;

    const std::string& boundary() const { return boundary_; }

private:
    std::shared_ptr<const Foundation::FileManager> fileManager_;
    std::string boundary_;
    std::vector<Multipart> parts_;
};

}  // namespace TevoKit
