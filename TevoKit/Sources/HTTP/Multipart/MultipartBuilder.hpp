#pragma once

#include "Platform/Base/Export.hpp"
#include "TevoKit/Sources/HTTP/Multipart/Multipart.hpp"

namespace TevoKit {

// What a multipart body's build function adds its parts to, in order.
class TEVOKIT_API MultipartBuilder {
public:
    virtual ~MultipartBuilder();
    virtual void add(Multipart part) = 0;
};

}  // namespace TevoKit
