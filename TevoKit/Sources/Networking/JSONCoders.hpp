#pragma once

#include <memory>
#include <string_view>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "TevoKit/Sources/HTTP/HTTPResponse.hpp"

namespace Foundation {
class JSONEncoder;
}

namespace TevoKit {

// The process-wide coders, made on first use with default settings; safe to set while calls read them.
// Setting null restores a coder with default settings. Kept apart from the client so that operations and
// behaviours decoding an answer need not see the client.
TEVOKIT_API std::shared_ptr<const Foundation::JSONDecoder> sharedJSONDecoder();
TEVOKIT_API void setSharedJSONDecoder(std::shared_ptr<const Foundation::JSONDecoder> decoder);
// Whether the decoder is the library's own, not one the host installed.
TEVOKIT_API bool isDefaultSharedJSONDecoder(const std::shared_ptr<const Foundation::JSONDecoder>& decoder);
TEVOKIT_API std::shared_ptr<const Foundation::JSONEncoder> sharedJSONEncoder();
TEVOKIT_API void setSharedJSONEncoder(std::shared_ptr<const Foundation::JSONEncoder> encoder);

// The default answer handling of a decodable Response: the body (empty data when there is none) decoded
// with sharedJSONDecoder(); decoding errors are thrown unchanged, the status is not looked at. The body's tree
// is the one the behaviours may have read already.
template <Foundation::Decodable Response>
Response defaultHandler(const HTTPResponse& response) {
    auto decoder = sharedJSONDecoder();
    if (auto tree = response.jsonBody()) return decoder->decodeTree<Response>(*tree);
    // Not JSON: the decoder says why.
    return decoder->decode<Response>(response.data.value_or(Foundation::Data()));
}

// Whether JSON text can hold the key at all: it is there between quotes as it is, or the text holds an
// escape that could write it. Far cheaper than reading a body that cannot be what is looked for.
TEVOKIT_API bool mayHoldJSONKey(const Foundation::Data& body, std::string_view key);

}  // namespace TevoKit
