#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"

namespace Foundation {

// What a notification center hands its observers: a name, the object that posted it and extra values.
struct PLATFORM_API Notification {
    class Name {
    public:
        explicit Name(std::string rawValue) : rawValue_(std::move(rawValue)) {}
        const std::string& rawValue() const { return rawValue_; }
        bool operator==(const Name&) const = default;

    private:
        std::string rawValue_;
    };
    using UserInfo = std::map<std::string, std::any>;

    Name name;
    std::shared_ptr<NSObject> object;
    UserInfo userInfo;
};

}  // namespace Foundation

template <>
struct std::hash<Foundation::Notification::Name> {
    std::size_t operator()(const Foundation::Notification::Name& name) const noexcept {
        return std::hash<std::string>{}(name.rawValue());
    }
};
