#pragma once

#include <string>
#include <string_view>

#include "Core/Sources/Core/Containers/Cloak.hpp"
#include "Platform/Base/Export.hpp"

namespace TevoKit {

// A content type, compared as written. Made from text only explicitly, so that a text given where a
// type or a text is taken stays a text.
struct TEVOKIT_API HTTPMimeType : Core::Cloak<HTTPMimeType, std::string> {
    explicit HTTPMimeType(std::string rawValue) : Cloak(std::move(rawValue)) {}

    static HTTPMimeType json() { return HTTPMimeType("application/json"); }
    static HTTPMimeType jpeg() { return HTTPMimeType("image/jpeg"); }
    static HTTPMimeType urlEncoded() { return HTTPMimeType("application/x-www-form-urlencoded"); }
    static HTTPMimeType octetStream() { return HTTPMimeType("application/octet-stream"); }

    // The type of a file-name extension (given without its dot); octetStream() for one the registry lacks.
    static HTTPMimeType detect(std::string_view extension);
};

}  // namespace TevoKit
