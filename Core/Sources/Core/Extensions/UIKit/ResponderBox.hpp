#pragma once

#include <any>
#include <memory>
#include <string>
#include <typeinfo>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"

namespace Core {

// Carries a value of any type where only objects can go.
class CORE_API ResponderBox : public Foundation::NSObject {
public:
    template <class T>
    static std::shared_ptr<ResponderBox> create(T value) {
        return std::shared_ptr<ResponderBox>(new ResponderBox(std::any(std::move(value))));
    }
    ~ResponderBox() override;

    // The value as T; asking for another type than the one stored is a programming error.
    template <class T>
    T value() const {
        if (const auto* stored = std::any_cast<T>(&value_)) return *stored;
        mismatch(typeid(T));
    }

protected:
    explicit ResponderBox(std::any value) : value_(std::move(value)) {}

private:
    [[noreturn]] void mismatch(const std::type_info& expected) const;

    std::any value_;
};

}  // namespace Core
