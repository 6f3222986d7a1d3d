#include "TevoKit/Sources/Networking/JSONCoders.hpp"

#include <atomic>

#include "Platform/Foundation/Coding/JSONEncoder.hpp"

namespace TevoKit {

namespace {

// The coder of default settings, made once: setting null restores this one.
template <class Coder>
const std::shared_ptr<const Coder>& defaultCoder() {
    static const auto coder = std::make_shared<const Coder>();
    return coder;
}

template <class Coder>
std::atomic<std::shared_ptr<const Coder>>& sharedCoder() {
    static std::atomic<std::shared_ptr<const Coder>> coder(defaultCoder<Coder>());
    return coder;
}

}  // namespace

std::shared_ptr<const Foundation::JSONDecoder> sharedJSONDecoder() {
    return sharedCoder<Foundation::JSONDecoder>().load();
}

bool isDefaultSharedJSONDecoder(const std::shared_ptr<const Foundation::JSONDecoder>& decoder) {
    return decoder == defaultCoder<Foundation::JSONDecoder>();
}

void setSharedJSONDecoder(std::shared_ptr<const Foundation::JSONDecoder> decoder) {
    if (!decoder) decoder = defaultCoder<Foundation::JSONDecoder>();
    sharedCoder<Foundation::JSONDecoder>().store(std::move(decoder));
}

std::shared_ptr<const Foundation::JSONEncoder> sharedJSONEncoder() {
    return sharedCoder<Foundation::JSONEncoder>().load();
}

void setSharedJSONEncoder(std::shared_ptr<const Foundation::JSONEncoder> encoder) {
    if (!encoder) encoder = defaultCoder<Foundation::JSONEncoder>();
    sharedCoder<Foundation::JSONEncoder>().store(std::move(encoder));
}

bool mayHoldJSONKey(const Foundation::Data& body, std::string_view key) {
    std::string_view text(reinterpret_cast<const char*>(body.bytes()), body.count());
    // Any character may be written as \u; these few also as a short escape.
    bool shortEscapes = key.find_first_of("\"\\/\b\f\n\r\t") != std::string_view::npos;
    if (text.find(shortEscapes ? "\\" : "\\u") != std::string_view::npos) return true;
    for (auto at = text.find(key); at != std::string_view::npos; at = text.find(key, at + 1)) {
        auto end = at + key.size();
        if (at > 0 && text[at - 1] == '"' && end < text.size() && text[end] == '"') return true;
    }
    return false;
}

}  // namespace TevoKit
