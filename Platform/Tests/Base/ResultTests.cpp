/*
 * Tests the error types and the Result built on them. AnyError has to keep the concrete type of
 * what it holds, so that is, as and rethrow still see it, and Result has to carry that same error
 * through map, get and catching. The last test checks that fatalError writes its message and ends
 * the process.
 */
#include <gtest/gtest.h>

#include "Platform/Base/FatalError.hpp"
#include "Platform/Base/Result.hpp"

namespace {

struct ParseError final : Base::Error {
    explicit ParseError(int line) : line(line) {}
    std::string description() const override { return "parse error at line " + std::to_string(line); }
    int line;
};

struct OtherError final : Base::Error {
    std::string description() const override { return "other"; }
};

TEST(AnyError, keepsTheDynamicTypeForMatchingAndRethrowing) {
    Base::AnyError error = ParseError(7);
    ASSERT_TRUE(error.is<ParseError>());
    EXPECT_EQ(error.as<ParseError>()->line, 7);
    // Asking for a type the error does not have gives null rather than throwing.
    EXPECT_EQ(error.as<OtherError>(), nullptr);
    EXPECT_THROW(error.rethrow(), ParseError);
}

// current is called inside a handler, where there is an exception to pick up. An error derived
// from Base::Error keeps its type, while a std::runtime_error arrives as StandardError with its
// text as the description.
TEST(AnyError, currentWrapsWhatIsNotOurs) {
    Base::AnyError ours = [] {
        try {
            throw ParseError(3);
        } catch (...) {
            return Base::AnyError::current();
        }
    }();
    Base::AnyError foreign = [] {
        try {
            throw std::runtime_error("disk full");
        } catch (...) {
            return Base::AnyError::current();
        }
    }();
    EXPECT_EQ(ours.as<ParseError>()->line, 3);
    EXPECT_TRUE(foreign.is<Base::StandardError>());
    EXPECT_EQ(foreign.description(), "disk full");
}

TEST(Result, mapsSuccessAndPassesFailureOn) {
    Base::Result<int> success(20);
    Base::Result<int> failure(ParseError(1));
    EXPECT_EQ(*success.map([](int v) { return v + 1; }).value(), 21);
    // The function would turn an int into a string, so the failure has to pass into a Result of
    // another value type with its error intact.
    auto mapped = failure.map([](int v) { return std::to_string(v); });
    ASSERT_TRUE(mapped.isFailure());
    EXPECT_TRUE(mapped.error()->is<ParseError>());
    EXPECT_THROW(failure.get(), ParseError);
}

TEST(Result, catchingKeepsTheThrownError) {
    auto result = Base::Result<int>::catching([]() -> int { throw OtherError(); });
    EXPECT_TRUE(result.error()->is<OtherError>());
    auto done = Base::Result<void>::catching([] {});
    EXPECT_TRUE(done.isSuccess());
}

TEST(FatalErrorDeathTest, writesTheMessageAndStops) {
    EXPECT_DEATH(Base::fatalError("store location cannot be found"), "Fatal error: store location cannot be found");
}

}  // namespace
