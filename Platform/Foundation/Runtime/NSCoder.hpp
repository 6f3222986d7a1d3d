#pragma once

#include <any>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Base/Export.hpp"

namespace Foundation {

// An in-memory keyed archive, what an interface file decodes to: values by key, read by each class's
// decoding step, and the runtime attributes that are set by key once the object is made. A test may
// make it fail, as a damaged file would.
class PLATFORM_API NSCoder {
public:
    void encode(std::any value, const std::string& forKey) { values_[forKey] = std::move(value); }
    bool containsValue(const std::string& forKey) const { return values_.contains(forKey); }
    // The value under the key when it is a T; none otherwise.
    template <class T>
    const T* decode(const std::string& forKey) const {
        auto found = values_.find(forKey);
        return found == values_.end() ? nullptr : std::any_cast<T>(&found->second);
    }

    // Attributes applied through the object's setValue(_:forKey:), in this order.
    void addRuntimeAttribute(std::string key, std::any value) {
        attributes_.emplace_back(std::move(key), std::move(value));
    }
    const std::vector<std::pair<std::string, std::any>>& runtimeAttributes() const { return attributes_; }

    bool failsDecoding() const { return fails_; }
    void setFailsDecoding(bool fails) { fails_ = fails; }

private:
    std::map<std::string, std::any> values_;
    std::vector<std::pair<std::string, std::any>> attributes_;
    bool fails_ = false;
};

}  // namespace Foundation
