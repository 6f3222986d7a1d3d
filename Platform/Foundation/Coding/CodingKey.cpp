#include "Platform/Foundation/Coding/CodingKey.hpp"

namespace Foundation {

std::string describeCodingPath(const std::vector<CodingKey>& path) {
    std::string text;
    for (const auto& key : path) {
        if (key.intValue) {
            text += '[';
            text += std::to_string(*key.intValue);
            text += ']';
        } else {
            if (!text.empty()) text += '.';
            text += key.stringValue;
        }
    }
    return text;
}

CodingPath CodingPath::appending(CodingKey key) const {
    CodingPath path;
    path.last_ = std::make_shared<const Node>(Node{last_, std::move(key), last_ ? last_->depth + 1 : 1});
    return path;
}

std::vector<CodingKey> CodingPath::keys() const {
    std::vector<CodingKey> keys;
    if (!last_) return keys;
    keys.reserve(last_->depth);
    for (auto node = last_.get(); node; node = node->parent.get()) keys.push_back(node->key);
    return {keys.rbegin(), keys.rend()};
}

std::vector<CodingKey> CodingPathStep::keys() const {
    std::vector<CodingKey> keys;
    for (auto step = this; step->parent; step = step->parent) {
        keys.push_back(step->key ? CodingKey(*step->key) : CodingKey::index(static_cast<int>(step->position)));
    }
    return {keys.rbegin(), keys.rend()};
}

}  // namespace Foundation
