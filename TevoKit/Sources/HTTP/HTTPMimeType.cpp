#include "TevoKit/Sources/HTTP/HTTPMimeType.hpp"

#include "Platform/CoreServices/MIMETypeRegistry.hpp"

namespace TevoKit {

HTTPMimeType HTTPMimeType::detect(std::string_view extension) {
    if (auto type = CoreServices::mimeType(extension)) return HTTPMimeType(std::move(*type));
    return octetStream();
}

}  // namespace TevoKit
