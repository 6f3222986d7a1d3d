#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "Platform/Base/Printed.hpp"

namespace Base {

// Any equatable, hashable value behind one type, compared and hashed by its own rules. Values of different
// types are never equal.
//
//   std::unordered_map<Base::AnyHashable, int> counts;
//   counts[Base::AnyHashable(std::string("token"))] += 1;
class AnyHashable {
public:
    template <class T>
    requires(!std::same_as<std::decay_t<T>, AnyHashable>) && std::equality_comparable<std::decay_t<T>>&& requires(
                                                                 const std::decay_t<T>& value) {
        { std::hash<std::decay_t<T>>{}(value) } -> std::convertible_to<std::size_t>;
    }
    explicit AnyHashable(T&& value) : box_(std::make_shared<const Box<std::decay_t<T>>>(std::forward<T>(value))) {}

    // The wrapped value when it is a T, else null.
    template <class T>
    const T* as() const {
        if (box_->type() != typeid(T)) return nullptr;
        return &static_cast<const Box<T>&>(*box_).value;
    }

    bool operator==(const AnyHashable& other) const {
        return box_->type() == other.box_->type() && box_->equals(*other.box_);
    }
    std::size_t hash() const { return box_->hash(); }
    // The value as text: text as it is, others as they print; a value that cannot print gives "".
    std::string description() const { return box_->description(); }

private:
    struct Model {
        virtual ~Model() = default;
        virtual const std::type_info& type() const = 0;
        // Called only with a model of the same type.
        virtual bool equals(const Model& other) const = 0;
        virtual std::size_t hash() const = 0;
        virtual std::string description() const = 0;
    };
    template <class T>
    struct Box final : Model {
        explicit Box(T value) : value(std::move(value)) {}
        const std::type_info& type() const override { return typeid(T); }
        bool equals(const Model& other) const override { return value == static_cast<const Box&>(other).value; }
        std::size_t hash() const override { return std::hash<T>{}(value); }
        std::string description() const override {
            if constexpr (std::convertible_to<const T&, std::string>) {
                return std::string(value);
            } else if constexpr (requires(std::ostream & out) { out << value; }) {
                return printed(value);
            } else {
                return {};
            }
        }
        T value;
    };

    std::shared_ptr<const Model> box_;
};

}  // namespace Base

template <>
struct std::hash<Base::AnyHashable> {
    std::size_t operator()(const Base::AnyHashable& value) const { return value.hash(); }
};
