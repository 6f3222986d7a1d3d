/*
 * Exercises wrapper types built on `Cloak`, which hold one raw value and stay distinct types to
 * the compiler. Runtime checks cover order, text, equality and hashing. The `static_assert` lines
 * pin down what must not compile, such as comparing identifiers of two owners. Optional detection
 * and string constants are checked the same way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <unordered_set>
#include <vector>

#include "Core/Sources/Core/Containers/Cloak.hpp"
#include "Core/Sources/Core/Containers/Identifier.hpp"
#include "Core/Sources/Core/Containers/OptionalType.hpp"
#include "Core/Sources/Core/Containers/StringConstant.hpp"

namespace {

// Takes in ordering and `description` by name, since a wrapper offers only what it asks for.
// `Count` below leaves ordering out.
struct Name : Core::Cloak<Name, std::string> {
    using Cloak::Cloak;
    using Cloak::operator<=>;
    using Cloak::description;
};

struct Count : Core::Cloak<Count, int> {
    using Cloak::Cloak;
    using Cloak::description;
};

struct User {
    Core::Identifier<User> id;
};
struct Team {};

// Holds only if `description()` can be called from outside on a const value.
template <class T>
concept Describable = requires(const T& value) {
    value.description();
};

TEST(Cloak, sortsComparesAndDescribesAsItsRawValue) {
    std::vector<Name> names{"b", "a", "B"};
    std::sort(names.begin(), names.end());
    // Order goes by character code, so "B" (66) comes before "a" (97).
    EXPECT_EQ(names, (std::vector<Name>{"B", "a", "b"}));
    EXPECT_EQ(Name("a").description(), "a");
    EXPECT_EQ(Count(-3).description(), "-3");
    EXPECT_NE(Count(1), Count(2));
}

TEST(Identifier, equalTextsAreEqualAndHashAlike) {
    Core::Identifier<User> first = "abc";
    Core::Identifier<User> second(std::string("abc"));
    EXPECT_EQ(first, second);
    EXPECT_EQ(std::hash<Core::Identifier<User>>{}(first), std::hash<Core::Identifier<User>>{}(second));
    std::unordered_set<Core::Identifier<User>> ids{first, "def"};
    // The lookup succeeds only if both the hash and the equality of the two identifiers agree.
    EXPECT_EQ(ids.count(second), 1u);
    EXPECT_EQ(first.rawValue, "abc");
    // Identifiers of other types are other types, and identifiers have no description of their own.
    static_assert(!std::equality_comparable_with<Core::Identifier<User>, Core::Identifier<Team>>);
    static_assert(!Describable<Core::Identifier<User>>);
    static_assert(Describable<Name>);
    static_assert(!std::three_way_comparable<Core::Identifier<User>>);
    static_assert(Core::Identifiable<User>);
    static_assert(!Core::Identifiable<Team>);
}

TEST(OptionalType, recognisesOptionalsAndNamesWhatTheyWrap) {
    static_assert(Core::OptionalType<std::optional<int>>);
    static_assert(!Core::OptionalType<int>);
    // The const and the reference are stripped before the wrapped type is taken.
    static_assert(std::is_same_v<Core::WrappedType<const std::optional<std::string>&>, std::string>);
}

TEST(StringConstant, readsAsItsValueInText) {
    Core::StringConstant greeting("hello");
    std::ostringstream out;
    out << "[" << greeting << "]";
    EXPECT_EQ(out.str(), "[hello]");
    EXPECT_EQ("say " + greeting + "!", "say hello!");
}

}  // namespace
