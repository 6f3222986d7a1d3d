#pragma once

#include <string>

#include "Core/Sources/Core/Containers/Cloak.hpp"
#include "Platform/Base/Export.hpp"

namespace TevoKit {

// The method text of a request, any text accepted as written.
struct TEVOKIT_API HTTPMethod : Core::Cloak<HTTPMethod, std::string> {
    using Cloak::Cloak;

    static HTTPMethod get() { return HTTPMethod("GET"); }
    static HTTPMethod post() { return HTTPMethod("POST"); }
    static HTTPMethod put() { return HTTPMethod("PUT"); }
    static HTTPMethod patch() { return HTTPMethod("PATCH"); }
    static HTTPMethod delete_() { return HTTPMethod("DELETE"); }
};

}  // namespace TevoKit
