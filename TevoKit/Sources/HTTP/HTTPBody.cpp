#include "TevoKit/Sources/HTTP/HTTPBody.hpp"

namespace TevoKit {

HTTPBody::HTTPBody(Encode encode) : state_(std::make_shared<State>(State{std::move(encode), std::nullopt})) {}

HTTPBody HTTPBody::none() {
    return HTTPBody([] { return std::shared_ptr<HTTPInputStream>(); });
}

std::shared_ptr<HTTPInputStream> HTTPBody::encode() const {
    if (!state_->made) state_->made = state_->make();
    return *state_->made;
}

std::optional<HTTPHeader> HTTPBody::contentLength() const {
    std::shared_ptr<HTTPInputStream> stream;
    try {
        stream = encode();
    } catch (...) {
        return std::nullopt;
    }
    if (!stream || !stream->contentLength()) return std::nullopt;
    return HTTPHeader::contentLength(*stream->contentLength());
}

}  // namespace TevoKit
