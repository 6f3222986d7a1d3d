/*
 * Defines the interface's virtual destructor here, outside the header.
 */
#include "TevoKit/Sources/HTTP/Multipart/MultipartBuilder.hpp"

namespace TevoKit {

MultipartBuilder::~MultipartBuilder() = default;

}  // namespace TevoKit
