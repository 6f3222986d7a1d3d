/*
 * Applies each strategy to one global list of behaviours and compares the whole resulting list.
 * The behaviours are held by shared pointers, which compare by address, so order, identity and
 * repeats all count.
 */
#include <gtest/gtest.h>

#include "TevoKit/Sources/Networking/APIBehavioursStrategy.hpp"

namespace {

using TevoKit::APIBehaviour;
using TevoKit::APIBehavioursStrategy;
using Behaviours = APIBehavioursStrategy::Behaviours;

class First : public APIBehaviour {
public:
    // Uses new because std::make_shared could not reach the protected constructor.
    static std::shared_ptr<First> create() { return std::shared_ptr<First>(new First()); }

protected:
    First() = default;
};

class Second final : public APIBehaviour {
public:
    static std::shared_ptr<Second> create() { return std::shared_ptr<Second>(new Second()); }

private:
    Second() = default;
};

// Derives from First to tell an exact type match from a match on a base class: choosing or
// excluding First must leave this type out of the match.
class FirstKind final : public First {
public:
    static std::shared_ptr<FirstKind> create() { return std::shared_ptr<FirstKind>(new FirstKind()); }

private:
    FirstKind() = default;
};

TEST(APIBehavioursStrategyTests, PicksTheGlobalBehavioursByExactTypeOrByIdentityWithoutRemovingDuplicates) {
    std::shared_ptr<APIBehaviour> a1 = First::create(), b = Second::create(), a2 = First::create(),
                                  kind = FirstKind::create(), extra = Second::create();
    const Behaviours global{a1, b, a2, kind};

    struct Case {
        const char* name;
        APIBehavioursStrategy strategy;
        Behaviours expected;
    };
    // With the global list a1, b, a2, kind, only<Second, First> gives a1, b, a2, so the order of
    // the type arguments plays no part. Appending b and extra leaves b in the list twice.
    const Case cases[] = {
        {"all", APIBehavioursStrategy::all(), global},
        {"none", APIBehavioursStrategy::none(), {}},
        {"only types, in global order", APIBehavioursStrategy::only<Second, First>(), {a1, b, a2}},
        {"only instances, global ignored", APIBehavioursStrategy::only(Behaviours{extra, a1}), {extra, a1}},
        {"exclude types", APIBehavioursStrategy::exclude<First>(), {b, kind}},
        {"exclude instances", APIBehavioursStrategy::exclude(Behaviours{a1}), {b, a2, kind}},
        {"appending", APIBehavioursStrategy::appending({b, extra}), {a1, b, a2, kind, b, extra}},
        {"prepending", APIBehavioursStrategy::prepending({a2}), {a2, a1, b, a2, kind}},
        {"own function", APIBehavioursStrategy([](const Behaviours& all) { return Behaviours{all.back()}; }), {kind}},
    };
    for (const auto& test : cases) EXPECT_EQ(test.strategy.include(global), test.expected) << test.name;
}

}  // namespace
