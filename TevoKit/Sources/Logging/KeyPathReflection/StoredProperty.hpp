#pragma once

#include <type_traits>

#include "Core/Sources/Core/Containers/KeyPath.hpp"

namespace TevoKit {

// One stored property as a type lists it for reflection (TEVOKIT_REFLECTABLE): its declared name and member.
template <class Root, class Member>
struct StoredProperty {
    using Value = std::remove_const_t<Member>;

    const char* name;
    Member Root::*member;

    // One step to the member: read-only when it is constant, else writable in place on a record and
    // through the object on a class.
    template <bool IsClass>
    auto keyPath() const {
        using Kind = Core::AnyKeyPath::Kind;
        if constexpr (std::is_const_v<Member>) {
            return Core::KeyPath<Root, Value>(Core::AnyKeyPath::member(member, Kind::readOnly));
        } else if constexpr (IsClass) {
            return Core::ReferenceWritableKeyPath<Root, Value>(
                Core::AnyKeyPath::member(member, Kind::referenceWritable));
        } else {
            return Core::WritableKeyPath<Root, Value>(Core::AnyKeyPath::member(member, Kind::writable));
        }
    }
};

template <class Root, class Member>
StoredProperty<Root, Member> storedProperty(const char* name, Member Root::*member) {
    return {name, member};
}

}  // namespace TevoKit
