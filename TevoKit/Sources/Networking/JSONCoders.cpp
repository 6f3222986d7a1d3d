#include "TevoKit/Sources/Networking/JSONCoders.hpp"

#include <atomic>

#include "Platform/Foundation/Coding/JSONEncoder.hpp"

namespace TevoKit {

namespace {

template <class Coder>
std::atomic<std::shared_ptr<const Coder>>& sharedCoder() {
    static std::atomic<std::shared_ptr<const Coder>> coder(std::make_shared<const Coder>());
    return coder;
}

}  // namespace

std::shared_ptr<const Foundation::JSONDecoder> sharedJSONDecoder() {
    return sharedCoder<Foundation::JSONDecoder>().load();
}

void setSharedJSONDecoder(std::shared_ptr<const Foundation::JSONDecoder> decoder) {
    if (!decoder) decoder = std::make_shared<const Foundation::JSONDecoder>();
    sharedCoder<Foundation::JSONDecoder>().store(std::move(decoder));
}

std::shared_ptr<const Foundation::JSONEncoder> sharedJSONEncoder() {
    return sharedCoder<Foundation::JSONEncoder>().load();
}

void setSharedJSONEncoder(std::shared_ptr<const Foundation::JSONEncoder> encoder) {
    if (!encoder) encoder = std::make_shared<const Foundation::JSONEncoder>();
    sharedCoder<Foundation::JSONEncoder>().store(std::move(encoder));
}

}  // namespace TevoKit
