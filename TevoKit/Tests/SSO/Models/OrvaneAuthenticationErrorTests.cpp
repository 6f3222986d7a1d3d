#include "TevoKit/Sources/SSO/Models/OrvaneAuthenticationError.hpp"

#include <gtest/gtest.h>

#include <unordered_set>

#include "Platform/Base/Result.hpp"
#include "TevoKit/Sources/SSO/Models/OrvaneAuthenticationAPIError.hpp"

namespace {

using TevoKit::OrvaneAuthenticationAPIError;
using TevoKit::OrvaneAuthenticationError;
using Kind = OrvaneAuthenticationAPIError::Kind;

TEST(OrvaneAuthenticationAPIErrorTests, OnlyTheServiceErrorsCodeChoosesTheKind) {
    struct Case {
        std::int64_t code;
        Kind kind;
    } cases[] = {
        {1002, Kind::invalidEmail},
        {1005, Kind::userTaken},
        {1037, Kind::usernameTooShort},
        {1038, Kind::usernameTooLong},
        {1039, Kind::scriptTag},
        {-1, Kind::unsuccessfulAttempt},
        {-101, Kind::unsuccessfulAttempt},
        {-103, Kind::unsuccessfulAttempt},
        {-105, Kind::unsuccessfulAttempt},
        {-1010, Kind::emailAlreadyLinked},
        {-2, Kind::tooManyAttempts},
        {-3, Kind::tooManyAttempts},
        {-9, Kind::tooManyAttempts},
        {-6, Kind::accountLocked},
        {-12, Kind::socialEmailNotAvailable},
        {-13, Kind::captcha},
        {-18, Kind::noLinkedAccountFound},
        // Neighbours and gaps give unknown.
        {-100, Kind::unknown},
        {-106, Kind::unknown},
        {-4, Kind::unknown},
        {-19, Kind::unknown},
        {0, Kind::unknown},
        {1003, Kind::unknown},
        {1040, Kind::unknown},
        {-1011, Kind::unknown},
    };
    for (const auto& [code, kind] : cases) {
        EXPECT_EQ(OrvaneAuthenticationAPIError(TevoKit::OrvaneAPIError("any", 400, code, "m")), kind) << code;
        EXPECT_EQ(OrvaneAuthenticationAPIError(TevoKit::OrvaneAPIError("other", 200, code, "")), kind) << code;
    }
}

TEST(OrvaneAuthenticationAPIErrorTests, ComparesAndHashesByKindAndCanBeThrown) {
    std::unordered_set<OrvaneAuthenticationAPIError> kinds{Kind::captcha, Kind::captcha, Kind::userTaken};

    EXPECT_EQ(kinds.size(), 2u);
    Base::Result<int> failure{OrvaneAuthenticationAPIError(Kind::accountLocked)};
    ASSERT_TRUE(failure.error()->is<OrvaneAuthenticationAPIError>());
    EXPECT_EQ(*failure.error()->as<OrvaneAuthenticationAPIError>(), Kind::accountLocked);
    EXPECT_EQ(failure.error()->description(), "OrvaneAuthentication.APIError.accountLocked");
}

TEST(OrvaneAuthenticationErrorTests, CarriesTheKindAndMessageOfAnAPIErrorButNeverShowsTheMessage) {
    auto error = OrvaneAuthenticationError::api(Kind::tooManyAttempts, "Try again in an hour");

    EXPECT_EQ(error.kind(), OrvaneAuthenticationError::Kind::api);
    EXPECT_EQ(error.apiError(), Kind::tooManyAttempts);
    EXPECT_EQ(error.message(), "Try again in an hour");
    EXPECT_EQ(error.description(), "OrvaneAuthentication.Error.api(OrvaneAuthentication.APIError.tooManyAttempts)");
    EXPECT_EQ(OrvaneAuthenticationError::invalidData().description(), "OrvaneAuthentication.Error.invalidData");
    EXPECT_EQ(OrvaneAuthenticationError::cancelled().apiError(), std::nullopt);
}

}  // namespace
