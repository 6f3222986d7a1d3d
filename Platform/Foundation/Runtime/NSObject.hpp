#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"

namespace Foundation {

// Root of the object model. Objects are held by shared_ptr and made by a static create() that
// finishes set-up after construction, so overridable set-up hooks run and weak_from_this() works.
class PLATFORM_API NSObject : public std::enable_shared_from_this<NSObject> {
public:
    virtual ~NSObject();
    NSObject(const NSObject&) = delete;
    NSObject& operator=(const NSObject&) = delete;

    // Values attached to the object under a text key; retained until replaced, removed or the object goes.
    void setAssociatedValue(const std::string& key, std::any value);
    void removeAssociatedValue(const std::string& key);
    const std::any* associatedValue(const std::string& key) const;

    template <class T>
    std::shared_ptr<T> sharedAs() {
        return std::dynamic_pointer_cast<T>(shared_from_this());
    }
    template <class T>
    std::weak_ptr<T> weakAs() {
        return sharedAs<T>();
    }

protected:
    NSObject() = default;

private:
    std::map<std::string, std::any> associated_;
};

}  // namespace Foundation
