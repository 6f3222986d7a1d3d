#include "TevoKit/Sources/HTTP/Multipart/MultipartError.hpp"

namespace TevoKit {

std::string MultipartError::description() const {
    switch (kind_) {
        case Kind::invalidFile:
            return "MultipartError.invalidFile(" + url_->absoluteString() + ")";
        case Kind::invalidHeader:
            return "MultipartError.invalidHeader(" + headerKey_ + ")";
    }
    return "MultipartError";
}

}  // namespace TevoKit
