#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Coding/JSONEncoder.hpp"
#include "TevoKit/Sources/HTTP/HTTPHeader.hpp"
#include "TevoKit/Sources/HTTP/HTTPInputStream.hpp"

namespace Foundation {
class FileManager;
}

namespace TevoKit {

class MultipartBuilder;

// A recipe for a request's bytes, made when first asked for and then handed out again: copies share the
// made stream, which can be read once. Not guarded by a lock: one thread makes a body at a time.
class TEVOKIT_API HTTPBody {
public:
    // Gives the stream, or null for a body without one; may throw.
    using Encode = std::function<std::shared_ptr<HTTPInputStream>()>;
    using Build = std::function<void(MultipartBuilder&)>;

    explicit HTTPBody(Encode encode);

    static HTTPBody none();
    // The value is copied now and encoded when the body is first made, with the encoder's settings then.
    template <Foundation::Encodable T>
    static HTTPBody json(
        T value, std::shared_ptr<const Foundation::JSONEncoder> encoder = std::make_shared<Foundation::JSONEncoder>()) {
        return HTTPBody([value = std::move(value), encoder = std::move(encoder)] {
            return HTTPInputStream::create(encoder->encode(value));
        });
    }
    // The parts that build adds, written to a temporary file on the first making; adds no header. Without a
    // boundary a random one is used, which a caller cannot name in its content type.
    static HTTPBody multipart(std::optional<std::string> boundary,
                              std::shared_ptr<const Foundation::FileManager> fileManager, Build build);

    // The made stream, making it on the first call and again after a call that threw.
    std::shared_ptr<HTTPInputStream> encode() const;
    // "Content-Length" with the stream's length; none without a stream, a length, or when making throws.
    std::optional<HTTPHeader> contentLength() const;

private:
    struct State {
        Encode make;
        std::optional<std::shared_ptr<HTTPInputStream>> made;
    };
    std::shared_ptr<State> state_;
};

}  // namespace TevoKit
