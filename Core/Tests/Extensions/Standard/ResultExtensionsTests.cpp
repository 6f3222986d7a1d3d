/*
 * Checks the helpers that build and transform a `Result` when the code involved may throw. An
 * exception from a transform becomes the failure of the returned result, and an incoming failure
 * skips the transform and keeps its error. `Broken` is an error type of its own, so the tests can
 * tell its failures from the library's `ResultError`.
 */
#include <gtest/gtest.h>

#include "Core/Sources/Core/Extensions/Standard/ResultExtensions.hpp"

namespace {

using Base::Result;

struct Broken final : Base::Error {
    std::string description() const override { return "broken"; }
};

TEST(MakeResult, theErrorWinsThenTheValueElseInvalidState) {
    // A value and an error are both given here, and the value is dropped.
    EXPECT_TRUE(Core::makeResult<int>(5, Base::AnyError(Broken())).error()->is<Broken>());
    EXPECT_EQ(*Core::makeResult<int>(5, std::nullopt).value(), 5);
    auto neither = Core::makeResult<int>(std::nullopt, std::nullopt);
    ASSERT_TRUE(neither.isFailure());
    EXPECT_EQ(*neither.error()->as<Core::ResultError>(), Core::ResultError::invalidState());
    EXPECT_EQ(neither.error()->description(), "invalidState");
}

TEST(ThrowingMap, keepsWhatTheTransformThrowsAndPassesFailuresOnUntouched) {
    auto doubled = Core::throwingMap(Result<int>(4), [](int value) { return value * 2; });
    EXPECT_EQ(*doubled.value(), 8);
    auto thrown = Core::throwingMap(Result<int>(4), [](int) -> std::string { throw Broken(); });
    EXPECT_TRUE(thrown.error()->is<Broken>());
    bool called = false;
    auto passed = Core::throwingMap(Result<int>(Core::ResultError::invalidState()), [&](int value) {
        called = true;
        return value;
    });
    // The flag is needed because the error alone would not show whether the transform had run.
    EXPECT_FALSE(called);
    EXPECT_TRUE(passed.error()->is<Core::ResultError>());
}

TEST(ThrowingFlatMap, returnsTheTransformsResultOrWhatItThrows) {
    auto chained =
        Core::throwingFlatMap(Result<int>(4), [](int value) { return Result<std::string>(std::to_string(value)); });
    EXPECT_EQ(*chained.value(), "4");
    auto failed = Core::throwingFlatMap(Result<int>(4), [](int) { return Result<std::string>(Broken()); });
    EXPECT_TRUE(failed.error()->is<Broken>());
    auto thrown = Core::throwingFlatMap(Result<int>(4), [](int) -> Result<std::string> { throw Broken(); });
    EXPECT_TRUE(thrown.error()->is<Broken>());
    // This transform would throw an int if it were called, so finding `Broken` shows that it was
    // skipped.
    auto passed = Core::throwingFlatMap(Result<int>(Broken()), [](int) -> Result<std::string> { throw 1; });
    EXPECT_TRUE(passed.error()->is<Broken>());
}

}  // namespace
