/*
 * Checks that success, failure and retry keep their meaning when a three-way behaviour result is
 * read as a plain value or mapped by a function that may throw.
 */
#include <gtest/gtest.h>

#include "TevoKit/Sources/Networking/APIBehaviourResult.hpp"

namespace {

using Dispatch::DispatchTimeInterval;
using TevoKit::APIBehaviourResult;
using TevoKit::APIBehaviourResultError;

class Refused final : public Base::Error {
public:
    std::string description() const override { return "refused"; }
};

TEST(APIBehaviourResultTests, ARetryIsNoValueWhereOneIsDemanded) {
    auto retry = APIBehaviourResult<int>::retry(DispatchTimeInterval::seconds(2));

    // A retry carries a delay but no value, so get() throws the error while makeResult returns the
    // same error type as a failure.
    EXPECT_THROW(retry.get(), APIBehaviourResultError);
    EXPECT_TRUE(TevoKit::makeResult(retry).error()->is<APIBehaviourResultError>());
    EXPECT_EQ(TevoKit::makeResult(APIBehaviourResult<int>::success(3)).get(), 3);
    EXPECT_TRUE(TevoKit::makeResult(APIBehaviourResult<int>::failure(Refused())).error()->is<Refused>());
}

TEST(APIBehaviourResultTests, ThrowingMapTransformsOnlyASuccess) {
    // Both mapped results below share this counter, so zero shows that neither the retry nor the
    // failure ran the function.
    int calls = 0;
    auto twice = [&calls](int value) {
        ++calls;
        return value * 2;
    };

    auto retried = APIBehaviourResult<int>::retry(DispatchTimeInterval::milliseconds(7)).throwingMap(twice);
    auto failed = APIBehaviourResult<int>::failure(Refused()).throwingMap(twice);
    EXPECT_EQ(*retried.delay(), DispatchTimeInterval::milliseconds(7));
    EXPECT_TRUE(failed.error()->is<Refused>());
    EXPECT_EQ(calls, 0);

    EXPECT_EQ(*APIBehaviourResult<int>::success(4).throwingMap(twice).value(), 8);
    // The lambda's return type turns the int result into a string one, and its exception ends up
    // as the failure.
    auto thrown = APIBehaviourResult<int>::success(4).throwingMap([](int) -> std::string { throw Refused(); });
    EXPECT_TRUE(thrown.error()->is<Refused>());
}

}  // namespace
