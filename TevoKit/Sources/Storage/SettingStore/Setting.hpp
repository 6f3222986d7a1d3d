#pragma once

#include <any>
#include <string>

#include "Platform/Foundation/Coding/Codable.hpp"
#include "TevoKit/Sources/Storage/CodableType.hpp"

namespace TevoKit {

// A typed value kept under a text key, read as the default while nothing is stored. Coded as a record
// {"key": key, "default": default}.
template <Foundation::Codable T>
struct Setting {
    std::string key;
    T default_;

    Setting(std::string key, T default_) : key(std::move(key)), default_(std::move(default_)) {}

    void encode(Foundation::Encoder& encoder) const {
        auto container = encoder.container();
        container.encode(key, "key");
        container.encode(default_, "default");
    }
    static Setting decode(Foundation::Decoder& decoder) {
        auto container = decoder.container();
        return Setting(container.decode<std::string>("key"), container.decode<T>("default"));
    }

    bool operator==(const Setting&) const = default;
};

// A setting as the stores see it: its key, its default type-erased, and its value type.
struct AnySetting {
    std::string key;
    std::any default_;
    CodableType type;

    template <class T>
    explicit AnySetting(const Setting<T>& setting)
        : key(setting.key), default_(setting.default_), type(CodableType::of<T>()) {}
};

}  // namespace TevoKit
