/*
 * Checks key paths, which name a way from a root type to a value inside it and can be read,
 * written, joined, compared and hashed. Typed paths settle at compile time whether they can write,
 * while `PartialKeyPath` and `AnyKeyPath` give up static types and are checked at run time.
 * `Inner` and `Outer` supply a nested member, a constant and an optional for the paths to reach.
 */
#include <gtest/gtest.h>

#include <optional>
#include <unordered_set>

#include "Core/Sources/Core/Containers/KeyPath.hpp"

namespace {

using Core::AnyKeyPath;
using Core::keyPath;
using Core::KeyPath;
using Core::PartialKeyPath;
using Core::WritableKeyPath;

struct Inner {
    int x = 1;
    int y = 2;
};

struct Outer {
    const int a = 10;
    Inner b;
    std::optional<int> c;
};

TEST(KeyPath, readsAndWritesAMemberAndKnowsConstantsAreReadOnly) {
    Outer outer;
    auto b = keyPath(&Outer::b);
    auto a = keyPath(&Outer::a);
    // The const moves from the member's type to the kind of path: the value type is int, and there
    // is no writable path.
    static_assert(std::is_same_v<decltype(a), KeyPath<Outer, int>>);
    static_assert(std::is_same_v<decltype(b), WritableKeyPath<Outer, Inner>>);
    EXPECT_EQ(a.get(outer), 10);
    EXPECT_EQ(a.kind(), AnyKeyPath::Kind::readOnly);
    b.set(outer, Inner{5, 6});
    EXPECT_EQ(outer.b.y, 6);
}

TEST(KeyPath, isEqualByRootAndStepsHoweverItWasMade) {
    auto literal = keyPath(&Outer::b).appending(keyPath(&Inner::x));
    PartialKeyPath<Outer> partial = keyPath(&Outer::b).appending(PartialKeyPath<Inner>(keyPath(&Inner::x)));
    // The identity path must add no step of its own, or this path would differ from `literal`.
    auto viaIdentity = Core::identityKeyPath<Outer>().appending(keyPath(&Outer::b)).appending(keyPath(&Inner::x));
    EXPECT_EQ(literal, partial);
    EXPECT_EQ(literal, viaIdentity);
    // Equal paths must hash alike across the erased types too.
    EXPECT_EQ(std::hash<AnyKeyPath>{}(literal), std::hash<PartialKeyPath<Outer>>{}(partial));
    EXPECT_NE(literal, keyPath(&Outer::b).appending(keyPath(&Inner::y)));
    EXPECT_NE(AnyKeyPath(keyPath(&Outer::b)), AnyKeyPath(keyPath(&Outer::c)));
    std::unordered_set<PartialKeyPath<Outer>> allowed{literal};
    EXPECT_EQ(allowed.count(partial), 1u);
}

TEST(KeyPath, appendsAtRunTimeOnlyWhereThePathsMeet) {
    AnyKeyPath toInner = keyPath(&Outer::b);
    // `toInner` ends at an `Inner` but the second path starts at an `Outer`, so nothing is joined.
    EXPECT_FALSE(toInner.appending(keyPath(&Outer::c)).has_value());
    auto joined = toInner.appending(keyPath(&Inner::y));
    ASSERT_TRUE(joined.has_value());
    auto typed = joined->as<WritableKeyPath<Outer, int>>();
    ASSERT_TRUE(typed.has_value());
    Outer outer;
    typed->set(outer, 8);
    EXPECT_EQ(outer.b.y, 8);
    EXPECT_EQ(typed->get(outer), 8);
    // The extra parentheses keep the comma between template arguments from splitting the macro's
    // argument.
    EXPECT_FALSE((joined->as<KeyPath<Outer, double>>().has_value()));
    EXPECT_FALSE((AnyKeyPath(keyPath(&Outer::a)).as<WritableKeyPath<Outer, int>>().has_value()));
}

TEST(KeyPath, computedStepsReadAndWriteThroughTheirAccessors) {
    // The getter dereferences without a check, so `outer.c` must hold a value before the path is
    // read.
    auto value = WritableKeyPath<std::optional<int>, int>::computed(
        "value", [](const std::optional<int>& optional) { return *optional; },
        [](std::optional<int>& optional, int wrapped) { optional = wrapped; });
    auto path = keyPath(&Outer::c).appending(value);
    Outer outer;
    outer.c = 3;
    EXPECT_EQ(path.get(outer), 3);
    path.set(outer, 4);
    EXPECT_EQ(outer.c, 4);
    EXPECT_EQ(path.steps().size(), 2u);
}

}  // namespace
