#pragma once

#include <concepts>

#include "Core/Sources/Core/Containers/Identifier.hpp"
#include "Platform/Base/TypeName.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"

namespace TevoKit {

// What a data store keeps: an identifiable, codable value whose type declares its name with BASE_TYPE_NAME.
// Stores file and group items under that name, so two types of the same name share one slot.
//
//   struct Note {
//       Core::Identifier<Note> id;
//       std::string text;
//       CODABLE(Note, id, text)
//   };
//   BASE_TYPE_NAME(Note, "Note");
template <class T>
concept Storable = Core::Identifiable<T> && Foundation::Codable<T> && Base::HasTypeName<T> && std::copyable<T>;

// Adopted by a storable type of which a store keeps at most one item: every item's id is "0", so a new one
// replaces the old. The type names no id of its own, and its coding leaves the id out.
//
//   struct Preferences : TevoKit::UniquelyStorable<Preferences> {
//       Preferences() = default;
//       std::string theme;
//       CODABLE(Preferences, theme)
//   };
//
// (A type with a base is not an aggregate for CODABLE's decoding unless it declares a constructor.)
template <class T>
struct UniquelyStorable {
    static Core::Identifier<T> uniqueIdentifier() { return Core::Identifier<T>("0"); }
    static inline const Core::Identifier<T> id = uniqueIdentifier();

    // So that the adopting type may default its own equality.
    bool operator==(const UniquelyStorable&) const = default;
};

template <class T>
concept IsUniquelyStorable = Storable<T> && std::derived_from<T, UniquelyStorable<T>>;

}  // namespace TevoKit
