#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <iterator>
#include <ranges>
#include <string>
#include <type_traits>
#include <vector>

#include "Core/Sources/Core/Containers/KeyPath.hpp"
#include "Core/Sources/Core/Containers/OptionalType.hpp"
#include "Core/Sources/Core/Validator/TextChecks.hpp"
#include "Platform/Base/Error.hpp"
#include "Platform/Base/Export.hpp"

namespace Core {

// Each failure is an empty error told apart by its type alone; nested here, so distinct per validator type.
#define CORE_VALIDATOR_FAILURE(Name)                               \
    struct CORE_API Name final : Base::Error {                     \
        std::string description() const override { return #Name; } \
    }

// A composable check: returns an output for a valid input (often the input itself) or throws one of
// its failures. Combined with && (then), || (otherwise), ! (inverted) and fail(with).
template <class Input, class Output>
class CORE_API Validator {
public:
    using Validate = std::function<Output(const Input&)>;
    // The count of a collection, and the expected count, given to a count predicate.
    using CountPredicate = std::function<bool(std::int64_t count, std::int64_t expected)>;

    CORE_VALIDATOR_FAILURE(Fail);
    CORE_VALIDATOR_FAILURE(NotEmpty);
    CORE_VALIDATOR_FAILURE(Empty);
    CORE_VALIDATOR_FAILURE(WrongCount);
    CORE_VALIDATOR_FAILURE(MissingElement);
    CORE_VALIDATOR_FAILURE(InvalidValue);
    CORE_VALIDATOR_FAILURE(Nil);
    CORE_VALIDATOR_FAILURE(NotNil);
    CORE_VALIDATOR_FAILURE(Regex);
    CORE_VALIDATOR_FAILURE(InvalidString);

    Validate validate;

    explicit Validator(Validate validate) : validate(std::move(validate)) {}

    // Combinators.

    static Validator never() {
        return Validator([](const Input&) -> Output { throw Fail(); });
    }

    static Validator always() requires std::same_as<Input, Output> {
        return Validator([](const Input& input) { return input; });
    }

    // Fails where this one succeeds, and returns the input where this one fails.
    Validator inverted() const requires std::same_as<Input, Output> {
        return Validator([validate = validate](const Input& input) {
            try {
                validate(input);
            } catch (...) {
                return input;
            }
            throw Fail();
        });
    }
    Validator operator!() const requires std::same_as<Input, Output> { return inverted(); }

    // This one, then next on its output; the first failure is final.
    template <class Next>
    Validator<Input, Next> and_(const Validator<Output, Next>& next) const {
        return Validator<Input, Next>(
            [first = validate, second = next.validate](const Input& input) { return second(first(input)); });
    }

    // This one; when it fails, its failure is dropped and other decides.
    Validator or_(const Validator& other) const {
        return Validator([first = validate, second = other.validate](const Input& input) {
            try {
                return first(input);
            } catch (...) {
            }
            return second(input);
        });
    }

    // Any failure of this one is replaced by with.
    Validator fail(Base::AnyError with) const {
        return Validator([validate = validate, with = std::move(with)](const Input& input) {
            try {
                return validate(input);
            } catch (...) {
                with.rethrow();
            }
        });
    }

    // Collections, text counted by its characters.

    static Validator isEmpty() requires std::same_as<Input, Output> {
        return Validator([](const Input& input) {
            if (!std::ranges::empty(input)) throw NotEmpty();
            return input;
        });
    }

    static Validator isNotEmpty() requires std::same_as<Input, Output> {
        return Validator([](const Input& input) {
            if (std::ranges::empty(input)) throw Empty();
            return input;
        });
    }

    static Validator count(CountPredicate predicate, std::int64_t expected) requires std::same_as<Input, Output> {
        return Validator([predicate = std::move(predicate), expected](const Input& input) {
            if (!predicate(elementCount(input), expected)) throw WrongCount();
            return input;
        });
    }

    template <class Element>
    static Validator contains(Element element) requires std::same_as<Input, Output> {
        return Validator([element = std::move(element)](const Input& input) {
            if (!containsElement(input, element)) throw MissingElement();
            return input;
        });
    }

    // Key paths and predicates.

    // Runs validator on the value at path; its output is dropped and the input returned.
    template <class Value, class ValueOutput>
    static Validator keyPath(const KeyPath<Input, Value>& path,
                             const Validator<Value, ValueOutput>& validator) requires std::same_as<Input, Output> {
        return Validator([path, check = validator.validate](const Input& input) {
            check(path.get(input));
            return input;
        });
    }

    // predicate may throw; what it throws is passed on.
    static Validator is(std::function<bool(const Input&)> predicate) requires std::same_as<Input, Output> {
        return Validator([predicate = std::move(predicate)](const Input& input) {
            if (!predicate(input)) throw InvalidValue();
            return input;
        });
    }

    // Optionals.

    // Returns the wrapped value.
    static Validator isNotNil() requires OptionalType<Input> && std::same_as<Output, WrappedType<Input>> {
        return Validator([](const Input& input) {
            if (!input) throw Nil();
            return *input;
        });
    }

    static Validator isNil() requires OptionalType<Input> && std::same_as<Input, Output> {
        return Validator([](const Input& input) {
            if (input) throw NotNil();
            return input;
        });
    }

    // Text.

    // Any match anywhere in the text; the pattern is compiled once, here.
    static Validator matches(const std::string& regex, Foundation::NSRegularExpression::Options options = {}) requires
        std::same_as<Input, std::string> && std::same_as<Output, std::string> {
        return Validator([expression = TextChecks::compile(regex, options)](const std::string& input) {
            if (!expression->firstMatch(input)) throw Regex();
            return input;
        });
    }

    // Counts the characters whose first scalar is in from.
    static Validator count(CountPredicate predicate, std::int64_t expected, Foundation::CharacterSet from) requires
        std::same_as<Input, std::string> && std::same_as<Output, std::string> {
        return Validator(
            [predicate = std::move(predicate), expected, from = std::move(from)](const std::string& input) {
                if (!predicate(TextChecks::countCharacters(input, from), expected)) throw InvalidString();
                return input;
            });
    }
    static Validator count(CountPredicate predicate, std::int64_t expected,
                           const std::vector<std::string>& from) requires std::same_as<Input, std::string> &&
        std::same_as<Output, std::string> {
        std::string characters;
        for (const auto& character : from) characters += character;
        return count(std::move(predicate), expected, Foundation::CharacterSet(characters));
    }

private:
    // Text is a collection of characters, as the user sees them.
    static std::int64_t elementCount(const Input& input) {
        if constexpr (std::same_as<Input, std::string>) {
            return TextChecks::characterCount(input);
        } else {
            return static_cast<std::int64_t>(std::ranges::distance(input));
        }
    }

    template <class Element>
    static bool containsElement(const Input& input, const Element& element) {
        if constexpr (std::same_as<Input, std::string>) {
            return TextChecks::containsCharacter(input, element);
        } else {
            return std::ranges::find(input, element) != std::ranges::end(input);
        }
    }
};

#undef CORE_VALIDATOR_FAILURE

template <class Input, class Output, class Next>
Validator<Input, Next> operator&&(const Validator<Input, Output>& first, const Validator<Output, Next>& next) {
    return first.and_(next);
}

template <class Input, class Output>
Validator<Input, Output> operator||(const Validator<Input, Output>& first, const Validator<Input, Output>& other) {
    return first.or_(other);
}

}  // namespace Core
