#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Time/Date.hpp"
#include "Platform/Foundation/Values/Data.hpp"

namespace Foundation {

// The tree every coder reads and writes: what JSON and property lists can hold.
// Arrays and objects live on the heap, so a container's address stays put while its parent grows;
// the encoders rely on that to hand out nested containers.
//
//   Value body = Value::Object{{"code", 1}, {"data", "abc"}, {"tags", Value::Array{"a", "b"}}};
//   body.objectValue()->set("extra", nullptr);
class PLATFORM_API Value {
public:
    enum class Kind { null, boolean, integer, unsignedInteger, real, string, data, date, array, object };
    using Array = std::vector<Value>;
    class Object;

    Value() = default;
    Value(std::nullptr_t) {}                // NOLINT: implicit, like the literals below
    Value(bool value) : storage_(value) {}  // NOLINT
    template <std::integral I>
    requires(!std::same_as<I, bool>) Value(I value) : storage_(integerStorage(value)) {}  // NOLINT
    Value(double value) : storage_(value) {}                                              // NOLINT
    Value(float value) : storage_(static_cast<double>(value)) {}                          // NOLINT
    Value(std::string value) : storage_(std::move(value)) {}                              // NOLINT
    Value(std::string_view value) : storage_(std::string(value)) {}                       // NOLINT
    Value(const char* value) : storage_(std::string(value)) {}                            // NOLINT
    Value(Data value) : storage_(std::move(value)) {}                                     // NOLINT
    Value(Date value) : storage_(value) {}                                                // NOLINT
    Value(Array value);                                                                   // NOLINT
    Value(Object value);                                                                  // NOLINT

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    Kind kind() const { return static_cast<Kind>(storage_.index()); }
    bool isNull() const { return kind() == Kind::null; }
    bool isNumber() const { return kind() == Kind::integer || kind() == Kind::unsignedInteger || kind() == Kind::real; }

    // The value when it is of that kind, else null. Whole numbers that fit a signed 64-bit integer are
    // always `integer`; only larger ones are `unsignedInteger`.
    const bool* boolValue() const { return std::get_if<bool>(&storage_); }
    const std::int64_t* intValue() const { return std::get_if<std::int64_t>(&storage_); }
    const std::uint64_t* uintValue() const { return std::get_if<std::uint64_t>(&storage_); }
    const double* doubleValue() const { return std::get_if<double>(&storage_); }
    const std::string* stringValue() const { return std::get_if<std::string>(&storage_); }
    const Data* dataValue() const { return std::get_if<Data>(&storage_); }
    const Date* dateValue() const { return std::get_if<Date>(&storage_); }
    const Array* arrayValue() const;
    Array* arrayValue();
    const Object* objectValue() const;
    Object* objectValue();

    // How a decoding error names what it found: "a string", "null", ...
    std::string_view kindDescription() const;

    bool operator==(const Value& other) const;

private:
    // A heap cell with value semantics: copies copy the content.
    template <class T>
    struct Boxed {
        std::unique_ptr<T> content;
        explicit Boxed(T value);
        Boxed(const Boxed& other);
        Boxed(Boxed&&) noexcept = default;
        Boxed& operator=(const Boxed& other);
        Boxed& operator=(Boxed&&) noexcept = default;
    };

    using Storage = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, Data, Date,
                                 Boxed<Array>, Boxed<Object>>;

    template <class I>
    static Storage integerStorage(I value) {
        if constexpr (std::is_signed_v<I>) {
            return Storage(std::in_place_type<std::int64_t>, value);
        } else if (value <= static_cast<std::uint64_t>(INT64_MAX)) {
            return Storage(std::in_place_type<std::int64_t>, static_cast<std::int64_t>(value));
        } else {
            return Storage(std::in_place_type<std::uint64_t>, value);
        }
    }

    Storage storage_;
};

// Members keep the order in which they were first set; setting a key again replaces its value in place.
// Equality ignores the order, as the formats' dictionaries do.
class PLATFORM_API Value::Object {
public:
    using Member = std::pair<std::string, Value>;

    Object() = default;
    Object(std::initializer_list<Member> members);

    std::size_t size() const { return members_.size(); }
    bool empty() const { return members_.empty(); }
    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    // Where the key stands in insertion order, or none.
    std::optional<std::size_t> position(std::string_view key) const;
    // The value now under the key.
    Value& set(std::string key, Value value);
    // The member at a position, in insertion order.
    Member& member(std::size_t position) { return members_[position]; }
    const Member& member(std::size_t position) const { return members_[position]; }

    auto begin() const { return members_.begin(); }
    auto end() const { return members_.end(); }

    bool operator==(const Object& other) const;

private:
    std::vector<Member> members_;
    // Positions by key hash, kept once an object grows large, so big parsed objects stay linear.
    std::unordered_multimap<std::size_t, std::size_t> index_;
};

}  // namespace Foundation
