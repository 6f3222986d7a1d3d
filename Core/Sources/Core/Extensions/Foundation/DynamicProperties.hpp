#pragma once

#include <any>
#include <optional>
#include <string>
#include <utility>

#include "Platform/Foundation/Runtime/NSObject.hpp"

namespace Core {

// Values stored on any object under a text key, retained by the object until replaced, removed or the
// object goes. Keys are compared as texts, so two keys never share a slot.

// The value under key when there is one of type T.
template <class T>
std::optional<T> dynamic(const Foundation::NSObject& object, const std::string& key) {
    if (const auto* stored = object.associatedValue(key)) {
        if (const auto* value = std::any_cast<T>(stored)) return *value;
    }
    return std::nullopt;
}

// Stores the value under key; none removes what is there.
template <class T>
void setDynamic(Foundation::NSObject& object, const std::string& key, std::optional<T> value) {
    if (value) {
        object.setAssociatedValue(key, std::move(*value));
    } else {
        object.removeAssociatedValue(key);
    }
}

// The value under key, or else the default, which makeDefault makes and which is then stored.
template <class T, class MakeDefault>
T dynamicOr(Foundation::NSObject& object, const std::string& key, MakeDefault&& makeDefault) {
    if (auto value = dynamic<T>(object, key)) return std::move(*value);
    T value = makeDefault();
    object.setAssociatedValue(key, value);
    return value;
}

}  // namespace Core
