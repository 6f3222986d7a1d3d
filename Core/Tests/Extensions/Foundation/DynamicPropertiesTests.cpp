/*
 * Checks values attached to an object at run time under a text key, and the box that carries one
 * value of a type known only to its user. Each read names the type it expects: the attached store
 * answers a mismatch with nothing, while `ResponderBox` ends the process.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Sources/Core/Extensions/Foundation/DynamicProperties.hpp"
#include "Core/Sources/Core/Extensions/UIKit/ResponderBox.hpp"

namespace {

class Thing final : public Foundation::NSObject {
public:
    static std::shared_ptr<Thing> create() { return std::shared_ptr<Thing>(new Thing()); }
};

TEST(DynamicProperties, storesReadsAndRemovesValuesByKey) {
    auto thing = Thing::create();
    EXPECT_EQ(Core::dynamic<int>(*thing, "count"), std::nullopt);
    Core::setDynamic<int>(*thing, "count", 3);
    Core::setDynamic<std::string>(*thing, "name", "box");
    EXPECT_EQ(Core::dynamic<int>(*thing, "count"), 3);
    EXPECT_EQ(Core::dynamic<std::string>(*thing, "count"), std::nullopt);  // of another type
    EXPECT_EQ(Core::dynamic<std::string>(*thing, "name"), "box");
    // Storing no value removes the entry.
    Core::setDynamic<int>(*thing, "count", std::nullopt);
    EXPECT_EQ(Core::dynamic<int>(*thing, "count"), std::nullopt);
}

TEST(DynamicProperties, theFirstReadWithADefaultStoresIt) {
    auto thing = Thing::create();
    int made = 0;
    // Counts its calls, so a second evaluation would show up as 20 instead of 10.
    auto make = [&] { return ++made * 10; };
    EXPECT_EQ(Core::dynamicOr<int>(*thing, "value", make), 10);
    EXPECT_EQ(Core::dynamicOr<int>(*thing, "value", make), 10);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(Core::dynamic<int>(*thing, "value"), 10);
}

TEST(DynamicProperties, theObjectOwnsWhatItHolds) {
    auto payload = std::make_shared<int>(1);
    std::weak_ptr<int> watch = payload;
    auto thing = Thing::create();
    // Moving the pointer in leaves the object as the only owner, so `watch` follows the object's
    // lifetime.
    Core::setDynamic(*thing, "payload", std::optional(std::move(payload)));
    EXPECT_FALSE(watch.expired());
    thing.reset();
    EXPECT_TRUE(watch.expired());
}

TEST(ResponderBox, givesBackTheValueAsItsType) {
    EXPECT_EQ(Core::ResponderBox::create(5)->value<int>(), 5);
    EXPECT_EQ(Core::ResponderBox::create(std::string("text"))->value<std::string>(), "text");
}

TEST(ResponderBoxDeathTest, stopsWhenAskedForAnotherType) {
    auto box = Core::ResponderBox::create(5);
    // The message is matched against what the dying child process prints, so it must name both
    // types.
    EXPECT_DEATH(box->value<double>(), "Invalid value. Expected double, found int");
}

}  // namespace
