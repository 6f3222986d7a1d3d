#pragma once

#include <functional>
#include <string>

#include "Platform/Base/Export.hpp"

namespace TevoKit {

// The method text of a request, any text accepted as written.
struct TEVOKIT_API HTTPMethod {
    std::string rawValue;

    explicit HTTPMethod(std::string rawValue) : rawValue(std::move(rawValue)) {}

    static HTTPMethod get() { return HTTPMethod("GET"); }
    static HTTPMethod post() { return HTTPMethod("POST"); }
    static HTTPMethod put() { return HTTPMethod("PUT"); }
    static HTTPMethod patch() { return HTTPMethod("PATCH"); }
    static HTTPMethod delete_() { return HTTPMethod("DELETE"); }

    bool operator==(const HTTPMethod&) const = default;
};

}  // namespace TevoKit

template <>
struct std::hash<TevoKit::HTTPMethod> {
    std::size_t operator()(const TevoKit::HTTPMethod& method) const noexcept {
        return std::hash<std::string>{}(method.rawValue);
    }
};
