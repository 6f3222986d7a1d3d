/*
 * Checks the sequence helpers: sorting by a key, membership tests, placing separators, and a
 * sequence without end. Several tests count how often a closure is called, because the number of
 * calls is part of the behaviour and not just the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Sources/Core/Extensions/Standard/SequenceExtensions.hpp"
#include "Platform/Base/Error.hpp"

namespace {

struct Broken final : Base::Error {
    std::string description() const override { return "broken"; }
};

struct Person {
    std::string name;
    int age;
    bool operator==(const Person&) const = default;
};

TEST(Sorted, sortsByTheKeyAndKeepsEqualKeysInOrder) {
    std::vector<Person> people{{"c", 30}, {"a", 20}, {"b", 30}, {"d", 10}};
    auto byAge = Core::sorted(
        people, [](const Person& p) { return p.age; }, std::less<>());
    // "c" and "b" share the key 30 and keep their input order.
    EXPECT_EQ(byAge, (std::vector<Person>{{"d", 10}, {"a", 20}, {"c", 30}, {"b", 30}}));
    EXPECT_EQ(people.front().name, "c");  // the input is left alone
}

TEST(Sorted, survivesAComparisonThatIsNotAStrictOrder) {
    std::vector<int> values(100, 1);
    // With `less_equal`, two equal values each come before the other. `std::sort` has undefined
    // behaviour for such a comparison, so the sort must not rely on a strict order.
    auto result = Core::sorted(
        values, [](int v) { return v; }, std::less_equal<>());
    EXPECT_EQ(result.size(), 100u);
}

TEST(Sorted, passesOnWhatTheKeyThrows) {
    std::vector<int> values{2, 1};
    EXPECT_THROW(Core::sorted(
                     values, [](int) -> int { throw Broken(); }, std::less<>()),
                 Broken);
}

TEST(DoesNotContain, negatesMembership) {
    std::vector<int> values{1, 2, 3};
    EXPECT_TRUE(Core::doesNotContain(values, 4));
    EXPECT_FALSE(Core::doesNotContain(values, 2));
    EXPECT_TRUE(Core::doesNotContainWhere(values, [](int v) { return v > 3; }));
    EXPECT_FALSE(Core::doesNotContainWhere(values, [](int v) { return v == 1; }));
    EXPECT_TRUE(Core::isNotEmpty(values));
    EXPECT_FALSE(Core::isNotEmpty(std::vector<int>{}));
}

TEST(Interpose, putsTheSeparatorBetweenNeighboursAndEvaluatesItOncePerElement) {
    struct Case {
        std::vector<int> input;
        std::vector<int> expected;
    };
    for (const auto& [input, expected] : {Case{{1, 2, 3}, {1, 0, 2, 0, 3}}, Case{{}, {}}, Case{{7}, {7}}}) {
        EXPECT_EQ(Core::interpose(input, [] { return 0; }), expected);
    }
    int evaluations = 0;
    // Negative numbers mark the separators, numbered by call.
    auto result = Core::interpose(std::vector<int>{1, 2, 3}, [&] { return -(++evaluations); });
    EXPECT_EQ(result, (std::vector<int>{1, -1, 2, -2, 3}));
    // Three elements have two gaps, yet the closure is called three times and the -3 of the last
    // call is thrown away.
    EXPECT_EQ(evaluations, 3);
}

TEST(Interpose, evaluatesTheSeparatorForALoneElementToo) {
    struct Case {
        std::vector<int> input;
        int evaluations;
    };
    // A lone 7 costs one call though nothing is inserted, and an empty input costs none. Closures
    // with side effects depend on this count.
    for (const auto& [input, expected] : {Case{{}, 0}, Case{{7}, 1}}) {
        int evaluations = 0;
        EXPECT_EQ(Core::interpose(input, [&] { return ++evaluations; }), input);
        EXPECT_EQ(evaluations, expected) << input.size();
    }
}

TEST(RepeatingSequence, makesEveryElementAnew) {
    int made = 0;
    // The sequence is a temporary that ends with this statement, so the iterator needs its own
    // hold on the closure.
    auto iterator = Core::RepeatingSequence<int>{[&] { return ++made; }}.makeIterator();
    EXPECT_EQ(iterator.next(), 1);
    EXPECT_EQ(iterator.next(), 2);
}

}  // namespace
