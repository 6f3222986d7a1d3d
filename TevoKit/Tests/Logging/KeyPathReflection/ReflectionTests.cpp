/*
 * Checks how Reflection turns record types, class types and values of standard containers into
 * lists of named key paths. The fixtures at the top name their properties through the
 * TEVOKIT_REFLECTABLE macros, and the tests ask for lists by static type, by value, nested from a
 * root key path, or through std::any and typeid. A test compares names or paths and, where access
 * matters, recovers a typed key path with as to read or write an object through it. Several checks
 * pick entries by index, so reordering the properties of a fixture changes what they look at.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "TevoKit/Sources/Logging/KeyPathReflection/Reflection.hpp"

namespace {

using Core::AnyKeyPath;
using Core::keyPath;
using Core::PartialKeyPath;
using TevoKit::Reflection;

struct Point {
    int x = 0;
    int y = 0;
    TEVOKIT_REFLECTABLE(Point, x, y)
};

// One record mixes the cases the listings must tell apart: a is const and gives a read-only key
// path, b leads to a nested record, and _c is listed by the flat form but left out of the nested
// one.
struct Shape {
    const int a = 1;
    Point b;
    std::string _c;
    std::vector<Point> points;
    std::optional<Point> origin;
    TEVOKIT_REFLECTABLE(Shape, a, b, _c, points, origin)
};

// Root of the nested listing. _secret is itself a reflectable record, so its x and y would show up
// if the underscore rule dropped the name alone and not what lies below it.
struct Hidden {
    Shape shape;
    Point _secret;
    TEVOKIT_REFLECTABLE(Hidden, shape, _secret)
};

class Vehicle {
public:
    int base = 1;
    TEVOKIT_REFLECTABLE_CLASS(Vehicle, base)
};

class Car : public Vehicle {
public:
    int own = 2;
    const int fixed = 3;
    TEVOKIT_REFLECTABLE_CLASS(Car, own, fixed)
};

// Has no macro of its own, so it shows that the list a class inherits from Vehicle is not taken
// for its own.
class Unlisted : public Vehicle {};

enum class Kind { one, two };

// Reflected as a template, so the run-time lookups can be checked for two instantiations,
// Pair<int> and Pair<std::string>.
template <class T>
struct Pair {
    T first;
    T second;
    TEVOKIT_REFLECTABLE(Pair, first, second)
};

class Engine {
public:
    int power = 1;
    std::shared_ptr<Engine> spare;  // a type already being listed is not entered again
    TEVOKIT_REFLECTABLE_CLASS(Engine, power, spare)
};

// Reaches its parts through shared pointers. Constness of the pointee decides access: car leads to
// an int that can be set, mark to a const Point whose fields can only be read.
struct Garage {
    std::shared_ptr<Car> car;
    std::shared_ptr<const Point> mark;
    std::shared_ptr<Engine> engine;
    TEVOKIT_REFLECTABLE(Garage, car, mark, engine)
};

// Keeps the names in list order and drops the key paths. T is the key path type, so typed and
// type-erased listings both fit.
template <class T>
std::vector<std::string> names(const std::vector<TevoKit::NamedKeyPath<T>>& named) {
    std::vector<std::string> result;
    for (const auto& entry : named) result.push_back(entry.name);
    return result;
}

TEST(Reflection, listsARecordsPropertiesInDeclarationOrderWithTheirKindOfKeyPath) {
    auto named = Reflection::allNamedKeyPaths<Shape>();
    EXPECT_EQ(names(named), (std::vector<std::string>{"a", "b", "_c", "points", "origin"}));
    EXPECT_EQ(named[0].keyPath.kind(), AnyKeyPath::Kind::readOnly);
    EXPECT_EQ(named[1].keyPath.kind(), AnyKeyPath::Kind::writable);
    EXPECT_EQ(named[2].keyPath.kind(), AnyKeyPath::Kind::writable);
    EXPECT_EQ(named[0].keyPath, PartialKeyPath<Shape>(keyPath(&Shape::a)));
    EXPECT_EQ(named[1].keyPath, PartialKeyPath<Shape>(keyPath(&Shape::b)));

    Shape shape;
    auto b = named[1].keyPath.as<Core::WritableKeyPath<Shape, Point>>();
    // as comes back empty when the path is not of the requested kind, so this check must stand
    // before the dereference below.
    ASSERT_TRUE(b);
    b->set(shape, Point{4, 5});
    EXPECT_EQ(shape.b.y, 5);
}

// Asking for Car gives own and fixed but not base, which is listed for Vehicle alone. A plain int
// that is writable in a record is referenceWritable in a class, while const still gives readOnly.
TEST(Reflection, listsOnlyTheClassesOwnPropertiesWritableThroughTheObject) {
    auto named = Reflection::allNamedKeyPaths<Car>();
    EXPECT_EQ(names(named), (std::vector<std::string>{"own", "fixed"}));
    EXPECT_EQ(named[0].keyPath.kind(), AnyKeyPath::Kind::referenceWritable);
    EXPECT_EQ(named[1].keyPath.kind(), AnyKeyPath::Kind::readOnly);
    EXPECT_EQ(names(Reflection::allNamedKeyPaths<Vehicle>()), (std::vector<std::string>{"base"}));
    EXPECT_TRUE(Reflection::allNamedKeyPaths<Unlisted>().empty());
}

// The type form has no elements to look at, so a vector or an optional gives an empty list here,
// although a filled one lists its contents when passed as a value.
TEST(Reflection, givesNothingForTypesThatAreNotRecordsOrClasses) {
    EXPECT_TRUE(Reflection::allNamedKeyPaths<Kind>().empty());
    EXPECT_TRUE(Reflection::allNamedKeyPaths<std::optional<Point>>().empty());
    EXPECT_TRUE((Reflection::allNamedKeyPaths<std::tuple<int, Point>>().empty()));
    EXPECT_TRUE(Reflection::allNamedKeyPaths<std::function<void()>>().empty());
    EXPECT_TRUE(Reflection::allNamedKeyPaths<std::string>().empty());
    EXPECT_TRUE(Reflection::allKeyPaths<std::vector<int>>().empty());
}

TEST(Reflection, nestedListingGoesDepthFirstAndSkipsUnderscoreNamesWithTheirSubtree) {
    // The given names go in front of each path, and the root gets no entry for itself: the first
    // result is root, shape and not root alone.
    auto nested = Reflection::allNestedNamedKeyPaths(Core::identityKeyPath<Hidden>(), {"root"});
    // points and origin end their branches, since the type form finds nothing to list in a vector
    // or an optional. A parent comes directly before its children, so b is followed by its x and y
    // before points.
    std::vector<std::vector<std::string>> expected{
        {"root", "shape"},           {"root", "shape", "a"},      {"root", "shape", "b"},
        {"root", "shape", "b", "x"}, {"root", "shape", "b", "y"}, {"root", "shape", "points"},
        {"root", "shape", "origin"},
    };
    ASSERT_EQ(nested.size(), expected.size());
    for (std::size_t i = 0; i < nested.size(); ++i) EXPECT_EQ(nested[i].names, expected[i]);

    auto literal = keyPath(&Hidden::shape).appending(keyPath(&Shape::b)).appending(keyPath(&Point::x));
    // Index 3 is shape.b.x and index 4 its sibling y. The path put together by hand with appending
    // equals the listed one, so equality follows the steps and not the way the path was made.
    EXPECT_EQ(nested[3].keyPath, PartialKeyPath<Hidden>(literal));
    EXPECT_NE(nested[4].keyPath, PartialKeyPath<Hidden>(literal));
    Hidden hidden;
    hidden.shape.b.x = 9;
    auto x = nested[3].keyPath.as<Core::KeyPath<Hidden, int>>();
    ASSERT_TRUE(x);
    EXPECT_EQ(x->get(hidden), 9);
}

TEST(Reflection, nestedListingDescendsIntoObjectsHeldByPointer) {
    auto nested = Reflection::allNestedNamedKeyPaths(Core::identityKeyPath<Garage>(), {});
    std::vector<std::vector<std::string>> expected{{"car"},    {"car", "own"},      {"car", "fixed"},
                                                   {"mark"},   {"mark", "x"},       {"mark", "y"},
                                                   {"engine"}, {"engine", "power"}, {"engine", "spare"}};
    ASSERT_EQ(nested.size(), expected.size());
    for (std::size_t i = 0; i < nested.size(); ++i) EXPECT_EQ(nested[i].names, expected[i]);

    // engine stays null. The list was made from the type alone and holds paths through engine all
    // the same, so the checks below read only through car and mark.
    Garage garage{std::make_shared<Car>(), std::make_shared<const Point>(Point{4, 5}), nullptr};
    auto own = nested[1].keyPath.as<Core::ReferenceWritableKeyPath<Garage, int>>();
    ASSERT_TRUE(own);
    own->set(garage, 7);
    EXPECT_EQ(garage.car->own, 7);
    auto y = nested[5].keyPath.as<Core::KeyPath<Garage, int>>();
    ASSERT_TRUE(y);
    EXPECT_EQ(y->get(garage), 5);
    EXPECT_FALSE((nested[5].keyPath.as<Core::WritableKeyPath<Garage, int>>()));  // the point is constant
}

TEST(Reflection, valuesOfPlatformTypesListWhatTheyHold) {
    std::vector<int> list{5, 6};
    auto entries = Reflection::allNamedKeyPaths(list);
    EXPECT_EQ(names(entries), (std::vector<std::string>{"0", "1"}));
    // Entries are named by position. Setting through entry 1 turns {5, 6} into {5, 7} in the
    // original vector, although the path came from a listing made earlier.
    entries[1].keyPath.as<Core::WritableKeyPath<std::vector<int>, int>>()->set(list, 7);
    EXPECT_EQ(list[1], 7);
    EXPECT_TRUE(Reflection::allNamedKeyPaths(std::vector<int>{}).empty());

    std::optional<int> held = 3;
    EXPECT_EQ(names(Reflection::allNamedKeyPaths(held)), (std::vector<std::string>{"value"}));
    using Wrapped = Core::WritableKeyPath<std::optional<int>, int>;
    // The path leads to the int inside and not to the optional, so get gives 3 directly. An
    // optional without a value lists no entry at all.
    auto wrapped = Reflection::allNamedKeyPaths(held)[0].keyPath.as<Wrapped>();
    ASSERT_TRUE(wrapped);
    EXPECT_EQ(wrapped->get(held), 3);
    wrapped->set(held, 4);
    EXPECT_EQ(held, 4);
    EXPECT_TRUE(Reflection::allNamedKeyPaths(std::optional<int>()).empty());

    std::map<int, std::string> dictionary{{1, "a"}, {2, "b"}};
    auto keys = Reflection::allNamedKeyPaths(dictionary);
    EXPECT_EQ(names(keys), (std::vector<std::string>{"1", "2"}));
    using Lookup = Core::WritableKeyPath<std::map<int, std::string>, std::optional<std::string>>;
    // A dictionary entry is named by its key and its path has an optional value. Reading key 2
    // gives "b", and setting nullopt for key 1 removes the entry instead of keeping an empty one.
    EXPECT_EQ(keys[1].keyPath.as<Lookup>()->get(dictionary), "b");
    keys[0].keyPath.as<Lookup>()->set(dictionary, std::nullopt);
    EXPECT_FALSE(dictionary.contains(1));
}

TEST(Reflection, valueFormOfARecordIsItsTypeForm) {
    EXPECT_EQ(Reflection::allNamedKeyPaths(Shape{}), Reflection::allNamedKeyPaths<Shape>());
    EXPECT_EQ(Reflection::allKeyPaths(Point{}), Reflection::allKeyPaths<Point>());
}

// The override lists only second while the macro names both properties, so the length of a result
// tells which of the two sources was used.
struct Listing : TevoKit::KeyPathIterable<Listing> {
    int first = 1;
    int second = 2;
    std::vector<TevoKit::NamedKeyPath<PartialKeyPath<Listing>>> allNamedKeyPaths() const override {
        return {{"second", keyPath(&Listing::second)}};
    }
    TEVOKIT_REFLECTABLE(Listing, first, second)
};

TEST(Reflection, valueFormOfAKeyPathIterableIsItsOwnList) {
    Listing listing;
    EXPECT_EQ(names(Reflection::allNamedKeyPaths(listing)), (std::vector<std::string>{"second"}));
    EXPECT_EQ(names(Reflection::allNamedKeyPaths<Listing>()), (std::vector<std::string>{"first", "second"}));
    // Neither of these two methods is overridden in Listing, yet both give second alone, so they
    // follow the overridden allNamedKeyPaths.
    EXPECT_EQ(listing.allKeyPaths(), (std::vector<PartialKeyPath<Listing>>{keyPath(&Listing::second)}));
    EXPECT_EQ(listing._allKeyPathsTypeErased(), (std::vector<AnyKeyPath>{keyPath(&Listing::second)}));
}

TEST(Reflection, findsTheFormsOfAValueOrTypeKnownOnlyAtRunTime) {
    EXPECT_EQ(names(Reflection::allNamedKeyPaths(std::any(Point{}))), (std::vector<std::string>{"x", "y"}));
    // A std::any holds a value, so its Listing answers with its own list. The typeid lookup below
    // has only the type and gives both macro names.
    EXPECT_EQ(names(Reflection::allNamedKeyPaths(std::any(Listing{}))), (std::vector<std::string>{"second"}));
    EXPECT_EQ(names(Reflection::allNamedKeyPathsForUnderlyingTypeOf(typeid(Listing))),
              (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(Reflection::allKeyPathsForUnderlyingTypeOf(typeid(Point)),
              (std::vector<AnyKeyPath>{keyPath(&Point::x), keyPath(&Point::y)}));
    EXPECT_EQ(names(Reflection::allNamedKeyPaths(std::any(Pair<int>{1, 2}))),
              (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(Reflection::allKeyPathsForUnderlyingTypeOf(typeid(Pair<std::string>)),
              (std::vector<AnyKeyPath>{keyPath(&Pair<std::string>::first), keyPath(&Pair<std::string>::second)}));
    EXPECT_TRUE(Reflection::allNamedKeyPaths(std::any(Kind::one)).empty());
    // An any that holds nothing gives an empty list and does not throw.
    EXPECT_TRUE(Reflection::allKeyPaths(std::any()).empty());
}

}  // namespace
