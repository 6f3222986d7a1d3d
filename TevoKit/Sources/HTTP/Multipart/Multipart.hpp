#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Coding/JSONEncoder.hpp"
#include "Platform/Foundation/URL/URL.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "TevoKit/Sources/HTTP/HTTPHeader.hpp"
#include "TevoKit/Sources/HTTP/HTTPInputStream.hpp"
#include "TevoKit/Sources/HTTP/HTTPMimeType.hpp"

namespace TevoKit {

// One named part of a multipart body. Its bytes come from stream, read once when the body is made; of
// file only the last path component is used, as the part's file name.
struct TEVOKIT_API Multipart {
    std::optional<HTTPMimeType> type;
    std::string name;
    std::shared_ptr<HTTPInputStream> stream;
    std::optional<Foundation::URL> file;
    std::vector<HTTPHeader> headers;

    // A JSON part, encoded now; throws the encoder's error.
    template <Foundation::Encodable T>
    static Multipart json(const T& value, std::string name, const Foundation::JSONEncoder& encoder = {}) {
        return Multipart{
            HTTPMimeType::json(), std::move(name), HTTPInputStream::create(encoder.encode(value)), std::nullopt, {}};
    }

    // The part's header block: its content type, its disposition with the name (and the file name), then
    // each valued header as "<key>:<value>", every line ending in CR LF. In the names '"', CR and LF are
    // written %22, %0D and %0A; a header with a line break throws MultipartError::invalidHeader.
    Foundation::Data metadata() const;
};

}  // namespace TevoKit
