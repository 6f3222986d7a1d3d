/*
 * Writes the header lines that open one part of a multipart body, escaping names but refusing
 * custom headers that hold a line break.
 */
#include "TevoKit/Sources/HTTP/Multipart/Multipart.hpp"

#include "TevoKit/Sources/HTTP/Multipart/FormDataEscaping.hpp"
#include "TevoKit/Sources/HTTP/Multipart/MultipartError.hpp"

namespace TevoKit {

namespace {

constexpr std::string_view lineEnd = "\r\n";

bool hasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

Foundation::Data Multipart::metadata() const {
    std::string block;
    if (type) block.append("Content-Type: ").append(type->rawValue).append(lineEnd);
    block.append("Content-Disposition: form-data; name=\"").append(escapedName(name)).append("\"");
    // Name "a" and file "/tmp/b.txt" give: form-data; name="a"; filename="b.txt".
    if (file) block.append("; filename=\"").append(escapedName(file->lastPathComponent())).append("\"");
    block.append(lineEnd);
    for (const auto& header : headers) {
        if (!header.value) continue;
        // A lone CR or LF is enough to be refused. The error carries the key only, not the value.
        if (hasLineBreak(header.key.rawValue) || hasLineBreak(*header.value)) {
            throw MultipartError::invalidHeader(header.key.rawValue);
        }
        block.append(header.key.rawValue).append(":").append(*header.value).append(lineEnd);
    }
    // The empty line after the headers is not included; the builder writes it.
    return Foundation::Data::fromString(block);
}

}  // namespace TevoKit
