#include "TevoKit/Sources/HTTP/Multipart/MultipartError.hpp"

#include "TevoKit/Sources/HTTP/Multipart/FormDataEscaping.hpp"

namespace TevoKit {

std::string MultipartError::description() const {
    switch (kind_) {
        case Kind::invalidFile:
            return "MultipartError.invalidFile(" + url_->absoluteString() + ")";
        case Kind::invalidHeader:
            // The key was refused for a line break it may hold: written escaped, so a log line stays one line.
            return "MultipartError.invalidHeader(" + escapedName(headerKey_) + ")";
    }
    return "MultipartError";
}

}  // namespace TevoKit
