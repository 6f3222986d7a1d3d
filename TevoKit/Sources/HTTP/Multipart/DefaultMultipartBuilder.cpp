/*
 * Builds a multipart body as a temporary file and hands back an input stream over it. The header
 * blocks are made first, so a part without a stream or with a refused header fails while there is
 * no file yet. The parts are then written in the order they were added, and the file is closed
 * before it is opened for reading. HTTPBody::multipart wraps this in a function that uses a new
 * builder for each call.
 */
#include "TevoKit/Sources/HTTP/Multipart/DefaultMultipartBuilder.hpp"

#include "Core/Sources/Core/Extensions/Foundation/StreamExtensions.hpp"
#include "Platform/Foundation/Files/FileManager.hpp"
#include "Platform/Foundation/Files/OutputStream.hpp"
#include "Platform/Foundation/Values/UUID.hpp"
#include "TevoKit/Sources/HTTP/HTTPBody.hpp"
#include "TevoKit/Sources/HTTP/Multipart/MultipartError.hpp"

namespace TevoKit {

namespace {

constexpr std::string_view lineEnd = "\r\n";
constexpr std::string_view fileExtension = ".multipart";

std::string makeRandomBoundary() {
    auto text = Foundation::UUID().uuidString();
    // Cuts after the last dash: a UUID ending in "-446655440000" gives "446655440000".
    return text.substr(text.rfind('-') + 1);
}

// Expects blocks[index] to be the header block of parts[index], and each part to have a stream.
// Without parts, only the closing boundary line is written.
void writeParts(Foundation::OutputStream& output, const std::string& boundary, const std::vector<Multipart>& parts,
                const std::vector<Foundation::Data>& blocks) {
    for (std::size_t index = 0; index < parts.size(); ++index) {
        Core::write(output, "--" + boundary + std::string(lineEnd));
        Core::write(output, blocks[index]);
        // The block already ends its last header line, so this line end makes the empty line that
        // separates headers from content.
        Core::write(output, lineEnd);
        Core::write(output, *parts[index].stream->stream());
        // Belongs to the boundary that follows, not to the part's content; without it the boundary
        // would not start on its own line.
        Core::write(output, lineEnd);
    }
    Core::write(output, "--" + boundary + "--" + std::string(lineEnd));
}

}  // namespace

DefaultMultipartBuilder::DefaultMultipartBuilder(std::optional<std::string> boundary,
                                                 std::shared_ptr<const Foundation::FileManager> fileManager)
    : fileManager_(std::move(fileManager)), boundary_(boundary ? std::move(*boundary) : makeRandomBoundary()) {}

std::shared_ptr<HTTPInputStream> DefaultMultipartBuilder::stream() const {
    // Every header block is checked before the file is begun.
    std::vector<Foundation::Data> blocks;
    blocks.reserve(parts_.size());
    for (const auto& part : parts_) {
        // A part made from a file that could not be opened has no stream.
        if (!part.stream) throw MultipartError::invalidFile(part.file.value_or(Foundation::URL::fileURL(part.name)));
        blocks.push_back(part.metadata());
    }

    auto path = fileManager_->temporaryDirectory() / (Foundation::UUID().uuidString() + std::string(fileExtension));
    auto url = Foundation::URL::fileURL(path);
    auto output = Foundation::OutputStream::toFileAtPath(path, false);
    if (!output) throw MultipartError::invalidFile(url);
    output->open();
    try {
        writeParts(*output, boundary_, parts_, blocks);
    } catch (...) {
        // Closes the file on failure too, then passes the same error on.
        output->close();
        throw;
    }
    // Closed before the size is read, so that the length counts every byte.
    output->close();
    auto input = HTTPInputStream::create(url, *fileManager_);
    if (!input) throw MultipartError::invalidFile(url);
    return input;
}

HTTPBody HTTPBody::multipart(std::optional<std::string> boundary,
                             std::shared_ptr<const Foundation::FileManager> fileManager, Build build) {
    // The function keeps its captures and gives the builder copies, so it can be called again.
    // Without a given boundary, each call draws a new one.
    return HTTPBody([boundary = std::move(boundary), fileManager = std::move(fileManager), build = std::move(build)] {
        DefaultMultipartBuilder builder(boundary, fileManager);
        build(builder);
        return builder.stream();
    });
}

}  // namespace TevoKit
