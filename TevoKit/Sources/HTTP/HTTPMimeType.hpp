#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Platform/Base/Export.hpp"

namespace TevoKit {

// A content type, compared as written.
struct TEVOKIT_API HTTPMimeType {
    std::string rawValue;

    explicit HTTPMimeType(std::string rawValue) : rawValue(std::move(rawValue)) {}

    static HTTPMimeType json() { return HTTPMimeType("application/json"); }
    static HTTPMimeType jpeg() { return HTTPMimeType("image/jpeg"); }
    static HTTPMimeType urlEncoded() { return HTTPMimeType("application/x-www-form-urlencoded"); }
    static HTTPMimeType octetStream() { return HTTPMimeType("application/octet-stream"); }

    // The type of a file-name extension (given without its dot); octetStream() for one the registry lacks.
    static HTTPMimeType detect(std::string_view extension);

    bool operator==(const HTTPMimeType&) const = default;
};

}  // namespace TevoKit

template <>
struct std::hash<TevoKit::HTTPMimeType> {
    std::size_t operator()(const TevoKit::HTTPMimeType& type) const noexcept {
        return std::hash<std::string>{}(type.rawValue);
    }
};
