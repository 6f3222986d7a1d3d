#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Core/Sources/Core/Validator/Validator.hpp"

namespace {

using Core::Validator;
using Numbers = std::vector<int>;
using NumbersValidator = Validator<Numbers, Numbers>;
using IntValidator = Validator<int, int>;

struct Custom final : Base::Error {
    std::string description() const override { return "custom"; }
};

// Runs the check and names how it ended: "ok" or the failure's description.
template <class I, class O>
std::string outcome(const Validator<I, O>& validator, const I& input) {
    try {
        validator.validate(input);
        return "ok";
    } catch (const Base::Error& error) {
        return error.description();
    }
}

TEST(Validator, invertsNeverAndAlways) {
    EXPECT_EQ((!IntValidator::never()).validate(3), 3);
    EXPECT_THROW((!IntValidator::always()).validate(3), IntValidator::Fail);
    EXPECT_THROW(IntValidator::never().validate(3), IntValidator::Fail);
    EXPECT_EQ(IntValidator::always().inverted().inverted().validate(4), 4);
}

TEST(Validator, failuresAreDistinctTypesPerValidator) {
    static_assert(!std::is_same_v<IntValidator::Fail, Validator<int, std::string>::Fail>);
    try {
        IntValidator::never().validate(1);
        FAIL();
    } catch (const Validator<std::string, std::string>::Fail&) {
        FAIL() << "caught as another validator's failure";
    } catch (const IntValidator::Fail&) {
    }
}

TEST(Validator, andRunsInSequenceAndStopsAtTheFirstFailure) {
    auto positive = IntValidator::is([](int v) { return v > 0; });
    auto half = Validator<int, double>([](int v) { return v / 2.0; });
    EXPECT_EQ((positive && half).validate(3), 1.5);
    bool reached = false;
    auto watched = Validator<int, double>([&](int) {
        reached = true;
        return 0.0;
    });
    EXPECT_THROW(positive.and_(watched).validate(-1), IntValidator::InvalidValue);
    EXPECT_FALSE(reached);
}

TEST(Validator, orDropsTheFirstFailureAndTheSecondDecides) {
    auto either = NumbersValidator::isEmpty() || NumbersValidator::contains(9);
    EXPECT_EQ(outcome(either, Numbers{}), "ok");
    EXPECT_EQ(outcome(either, Numbers{1, 9}), "ok");
    EXPECT_EQ(outcome(either, Numbers{1, 2}), "MissingElement");
}

TEST(Validator, failWithReplacesAnyFailure) {
    auto replaced = IntValidator::never().fail(Custom());
    EXPECT_THROW(replaced.validate(1), Custom);
    EXPECT_EQ(IntValidator::always().fail(Custom()).validate(2), 2);
}

TEST(Validator, checksCollections) {
    struct Case {
        NumbersValidator validator;
        Numbers input;
        std::string expected;
    };
    auto atLeastTwo = NumbersValidator::count(std::greater_equal<>(), 2);
    for (const auto& [validator, input, expected] : std::vector<Case>{
             {NumbersValidator::isEmpty(), {}, "ok"},
             {NumbersValidator::isEmpty(), {1}, "NotEmpty"},
             {NumbersValidator::isNotEmpty(), {}, "Empty"},
             {NumbersValidator::isNotEmpty(), {1}, "ok"},
             {atLeastTwo, {1, 2}, "ok"},
             {atLeastTwo, {1}, "WrongCount"},
             {NumbersValidator::contains(2), {1, 2}, "ok"},
             {NumbersValidator::contains(3), {1, 2}, "MissingElement"},
         }) {
        EXPECT_EQ(outcome(validator, input), expected) << testing::PrintToString(input);
    }
}

TEST(Validator, countGivesTheCountFirstAndTheExpectedSecond) {
    std::vector<std::pair<std::int64_t, std::int64_t>> calls;
    NumbersValidator::count(
        [&](std::int64_t count, std::int64_t expected) {
            calls.emplace_back(count, expected);
            return true;
        },
        8)
        .validate({1, 2, 3});
    EXPECT_EQ(calls, (std::vector<std::pair<std::int64_t, std::int64_t>>{{3, 8}}));
}

struct Account {
    std::string name;
    Numbers codes;
};

TEST(Validator, checksTheValueAtAKeyPathAndReturnsTheWholeInput) {
    auto hasCodes =
        Validator<Account, Account>::keyPath(Core::keyPath(&Account::codes), NumbersValidator::isNotEmpty());
    EXPECT_EQ(hasCodes.validate(Account{"a", {1}}).name, "a");
    EXPECT_THROW(hasCodes.validate(Account{"a", {}}), NumbersValidator::Empty);
}

TEST(Validator, isPassesOnWhatThePredicateThrows) {
    auto throwing = IntValidator::is([](int) -> bool { throw Custom(); });
    EXPECT_THROW(throwing.validate(1), Custom);
    EXPECT_THROW(IntValidator::is([](int v) { return v == 2; }).validate(1), IntValidator::InvalidValue);
}

TEST(Validator, unwrapsOptionals) {
    using Optional = std::optional<int>;
    using Unwrapping = Validator<Optional, int>;
    using Checking = Validator<Optional, Optional>;
    auto notNil = Unwrapping::isNotNil();
    EXPECT_EQ(notNil.validate(5), 5);
    EXPECT_THROW(notNil.validate(std::nullopt), Unwrapping::Nil);
    auto nil = Checking::isNil();
    EXPECT_EQ(nil.validate(std::nullopt), std::nullopt);
    EXPECT_THROW(nil.validate(1), Checking::NotNil);
}

}  // namespace
