#include "Core/Sources/Core/Extensions/Foundation/DataExtensions.hpp"

#include <algorithm>

#include "Platform/Foundation/Coding/JSONSerialization.hpp"

namespace Core {

std::optional<Foundation::Data> dataFromBase64urlEncoded(std::string_view base64urlEncoded) {
    std::string text(base64urlEncoded);
    std::replace(text.begin(), text.end(), '-', '+');
    std::replace(text.begin(), text.end(), '_', '/');
    if (auto remainder = text.size() % 4; remainder != 0) text.append(4 - remainder, '=');
    return Foundation::Data::fromBase64(text);
}

std::string base64urlEncodedString(const Foundation::Data& data) {
    std::string text = data.base64EncodedString();
    std::replace(text.begin(), text.end(), '+', '-');
    std::replace(text.begin(), text.end(), '/', '_');
    text.erase(std::remove(text.begin(), text.end(), '='), text.end());
    return text;
}

std::optional<Foundation::Value> json(const Foundation::Data& data) {
    try {
        return Foundation::JSONSerialization::jsonObject(data);
    } catch (const Base::Error&) {
        return std::nullopt;
    }
}

}  // namespace Core
