#pragma once

#include <string>

#include "TevoKit/Sources/Storage/DataStore/Storable.hpp"

// Stored types of the storage tests.
namespace StorageTests {

struct Note {
    Core::Identifier<Note> id;
    std::string text;
    CODABLE(Note, id, text)
    bool operator==(const Note&) const = default;
};

struct Tag {
    Core::Identifier<Tag> id;
    std::string label;
    CODABLE(Tag, id, label)
    bool operator==(const Tag&) const = default;
};

struct Color {
    Core::Identifier<Color> id;
    CODABLE(Color, id)
    bool operator==(const Color&) const = default;
};

// Shares the type name "Note" with Note, and so its slot in a store.
struct OtherNote {
    Core::Identifier<OtherNote> id;
    CODABLE(OtherNote, id)
};

struct Profile : TevoKit::UniquelyStorable<Profile> {
    Profile() = default;
    explicit Profile(std::string name) : name(std::move(name)) {}
    std::string name;
    CODABLE(Profile, name)
    bool operator==(const Profile&) const = default;
};

}  // namespace StorageTests

BASE_TYPE_NAME(StorageTests::Note, "Note");
BASE_TYPE_NAME(StorageTests::Tag, "Tag");
BASE_TYPE_NAME(StorageTests::Color, "Color");
BASE_TYPE_NAME(StorageTests::OtherNote, "Note");
BASE_TYPE_NAME(StorageTests::Profile, "Profile");
