#include "TevoKit/Sources/HTTP/HTTPError.hpp"

namespace TevoKit {

std::string HTTPError::description() const {
    switch (kind_) {
        case Kind::malformedUrl:
            return "HTTPError.malformedUrl";
        case Kind::invalidResponse:
            return "HTTPError.invalidResponse";
    }
    return "HTTPError";
}

}  // namespace TevoKit
