#include "TevoKit/Sources/SSO/Models/Factor.hpp"

namespace TevoKit {

void Factor::encode(Foundation::Encoder& encoder) const {
    auto container = encoder.container();
    container.encode(id_, "id");
    container.encode(type_, "type");
    container.encode(name_, "name");
    container.encode(displayName_, "display_name");
    container.encode(status_, "status");
    container.encodeIfPresent(lastUsed_, "lastused");
    container.encode(isDefault_, "default");
    container.encodeIfPresent(created_, "created");
}

Factor Factor::decode(Foundation::Decoder& decoder) {
    auto container = decoder.container();
    auto id = container.decode<Core::Identifier<Factor>>("id");
    auto type = container.decode<Kind>("type");
    auto name = container.decode<std::string>("name");
    auto displayName = container.decode<std::string>("display_name");
    auto status = container.decode<std::string>("status");
    auto lastUsed = container.decodeIfPresent<Date>("lastused");
    auto isDefault = container.decode<bool>("default");
    auto created = container.decodeIfPresent<Date>("created");
    return Factor(std::move(id), std::move(type), std::move(name), std::move(displayName), std::move(status),
                  std::move(lastUsed), isDefault, std::move(created));
}

}  // namespace TevoKit
