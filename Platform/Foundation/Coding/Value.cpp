/*
 * Holds the out-of-line parts of the Value tree and of its insertion-ordered object. Arrays and
 * objects sit in Boxed heap cells, so moving such a Value hands over a pointer while copying it
 * clones the whole subtree. An object keeps its members in a vector, and set both appends to it
 * and maintains the hash index that position reads, so the two must change together.
 */
#include "Platform/Foundation/Coding/Value.hpp"

#include <functional>

namespace Foundation {
namespace {

// Below this many members a linear search is faster than hashing.
constexpr std::size_t indexedSize = 16;

std::size_t hashKey(std::string_view key) {
    return std::hash<std::string_view>{}(key);
}

}  // namespace

template <class T>
Value::Boxed<T>::Boxed(T value) : content(std::make_unique<T>(std::move(value))) {}

// Needs a box with content: one that was moved from holds null and may only be assigned to or
// destroyed.
template <class T>
Value::Boxed<T>::Boxed(const Boxed& other) : content(std::make_unique<T>(*other.content)) {}

template <class T>
Value::Boxed<T>& Value::Boxed<T>::operator=(const Boxed& other) {
    // The copy is complete before the old content is freed, so assigning a box to itself works.
    content = std::make_unique<T>(*other.content);
    return *this;
}

Value::Value(Array value) : storage_(Boxed<Array>(std::move(value))) {}
Value::Value(Object value) : storage_(Boxed<Object>(std::move(value))) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

const Value::Array* Value::arrayValue() const {
    auto boxed = std::get_if<Boxed<Array>>(&storage_);
    return boxed ? boxed->content.get() : nullptr;
}

Value::Array* Value::arrayValue() {
    auto boxed = std::get_if<Boxed<Array>>(&storage_);
    return boxed ? boxed->content.get() : nullptr;
}

const Value::Object* Value::objectValue() const {
    auto boxed = std::get_if<Boxed<Object>>(&storage_);
    return boxed ? boxed->content.get() : nullptr;
}

Value::Object* Value::objectValue() {
    auto boxed = std::get_if<Boxed<Object>>(&storage_);
    return boxed ? boxed->content.get() : nullptr;
}

std::string_view Value::kindDescription() const {
    switch (kind()) {
        case Kind::null:
            return "null";
        case Kind::boolean:
            return "a boolean";
        case Kind::integer:
        case Kind::unsignedInteger:
        case Kind::real:
            return "a number";
        case Kind::string:
            return "a string";
        case Kind::data:
            return "data";
        case Kind::date:
            return "a date";
        case Kind::array:
            return "an array";
        case Kind::object:
            return "a dictionary";
    }
    return "a value";
}

bool Value::operator==(const Value& other) const {
    // Kinds must match before values are compared, so integer 1 and real 1.0 differ. It also
    // guarantees that std::get below finds the same alternative.
    if (kind() != other.kind()) return false;
    return std::visit(
        [&other](const auto& mine) {
            using T = std::decay_t<decltype(mine)>;
            const auto& theirs = std::get<T>(other.storage_);
            if constexpr (std::is_same_v<T, Boxed<Array>> || std::is_same_v<T, Boxed<Object>>) {
                return *mine.content == *theirs.content;
            } else {
                return mine == theirs;
            }
        },
        storage_);
}

Value::Object::Object(std::initializer_list<Member> members) {
    // Going through set means a key listed twice keeps its first place and takes its last value.
    for (const auto& [key, value] : members) set(key, value);
}

std::optional<std::size_t> Value::Object::position(std::string_view key) const {
    if (index_.empty()) {
        for (std::size_t i = 0; i < members_.size(); ++i) {
            if (members_[i].first == key) return i;
        }
        return std::nullopt;
    }
    // Different keys can share a hash, so each candidate's key is compared as well.
    auto [first, last] = index_.equal_range(hashKey(key));
    for (auto it = first; it != last; ++it) {
        if (members_[it->second].first == key) return it->second;
    }
    return std::nullopt;
}

const Value* Value::Object::find(std::string_view key) const {
    auto at = position(key);
    return at ? &members_[*at].second : nullptr;
}

Value* Value::Object::find(std::string_view key) {
    auto at = position(key);
    return at ? &members_[*at].second : nullptr;
}

Value& Value::Object::set(std::string key, Value value) {
    if (auto existing = find(key)) return *existing = std::move(value);
    // May move the whole vector, so pointers and references to members from earlier find or set
    // calls no longer hold; the array or object inside a member keeps its address.
    members_.emplace_back(std::move(key), std::move(value));
    // The 16th member brings the index into being with all 16 positions; from the 17th on, just
    // the new one is added. Replacing a value above changes no position, so the index needs no
    // update there.
    if (members_.size() == indexedSize) {
        for (std::size_t i = 0; i < members_.size(); ++i) index_.emplace(hashKey(members_[i].first), i);
    } else if (members_.size() > indexedSize) {
        index_.emplace(hashKey(members_.back().first), members_.size() - 1);
    }
    return members_.back().second;
}

bool Value::Object::operator==(const Object& other) const {
    if (size() != other.size()) return false;
    // Keys are unique, so with equal sizes it is enough to look up this side's members in the
    // other.
    for (const auto& [key, value] : members_) {
        auto found = other.find(key);
        if (!found || !(*found == value)) return false;
    }
    return true;
}

}  // namespace Foundation
