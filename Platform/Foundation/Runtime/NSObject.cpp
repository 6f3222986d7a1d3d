/*
 * Stores, removes and looks up the values attached to an object by text key.
 */
#include "Platform/Foundation/Runtime/NSObject.hpp"

namespace Foundation {

NSObject::~NSObject() = default;

void NSObject::setAssociatedValue(const std::string& key, std::any value) {
    associated_[key] = std::move(value);
}

void NSObject::removeAssociatedValue(const std::string& key) {
    associated_.erase(key);
}

const std::any* NSObject::associatedValue(const std::string& key) const {
    auto found = associated_.find(key);
    // The pointer leads into the map, so it holds only until the key is removed or the object
    // goes.
    return found == associated_.end() ? nullptr : &found->second;
}

}  // namespace Foundation
