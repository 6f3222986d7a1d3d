#include <gtest/gtest.h>

#include "Platform/Foundation/Coding/CodingError.hpp"
#include "Platform/Foundation/Coding/FormatError.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "Platform/Tests/Foundation/Coding/CodingFixtures.hpp"

namespace {

using Foundation::Data;
using Foundation::DecodingError;
using Kind = DecodingError::Kind;

DecodingError decodingError(const std::string& json) {
    try {
        Foundation::JSONDecoder().decode<CodingFixtures::Account>(Data::fromString(json));
    } catch (const DecodingError& error) {
        return error;
    }
    ADD_FAILURE() << "decoded without error: " << json;
    return DecodingError::dataCorrupted({{}, "none"});
}

std::string account(const std::string& secondFactor, const std::string& age = "30") {
    return R"({"name":"n","age":)" + age + R"(,"factors":[{"id":"a","lastUsed":1},)" + secondFactor + "]}";
}

struct ErrorCase {
    std::string name;
    std::string json;
    Kind kind;
    std::string path;    // down to the value, the missing key included
    std::string secret;  // a text of the input that no description may repeat
};

void PrintTo(const ErrorCase& value, std::ostream* out) {
    *out << value.name;
}

class DecodingErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(DecodingErrors, nameTheKindAndThePathButNotTheInput) {
    const auto& expected = GetParam();
    auto error = decodingError(expected.json);

    EXPECT_EQ(error.kind(), expected.kind);
    auto path = error.context().codingPath;
    if (error.key()) path.push_back(*error.key());
    EXPECT_EQ(Foundation::describeCodingPath(path), expected.path);
    auto description = error.description();
    EXPECT_NE(description.find(expected.path), std::string::npos) << description;
    EXPECT_EQ(description.find(expected.secret), std::string::npos) << description;
}

INSTANTIATE_TEST_SUITE_P(
    NestedRecord, DecodingErrors,
    testing::Values(ErrorCase{"keyNotFound", account(R"({"id":"tok3n-secret"})"), Kind::keyNotFound,
                              "factors[1].lastUsed", "tok3n-secret"},
                    ErrorCase{"valueNotFound", account(R"({"id":"tok3n-secret","lastUsed":null})"), Kind::valueNotFound,
                              "factors[1].lastUsed", "tok3n-secret"},
                    ErrorCase{"typeMismatch", account(R"({"id":"b","lastUsed":"tok3n-secret"})"), Kind::typeMismatch,
                              "factors[1].lastUsed", "tok3n-secret"},
                    ErrorCase{"typeMismatchOfAContainer", R"({"name":"tok3n-secret","age":1,"factors":{"id":"x"}})",
                              Kind::typeMismatch, "factors", "tok3n-secret"},
                    ErrorCase{"dataCorruptedNumber", account(R"({"id":"tok3n-secret","lastUsed":1})", "4294967296"),
                              Kind::dataCorrupted, "age", "4294967296"},
                    ErrorCase{"dataCorruptedText", R"({"name":"tok3n-secret",)", Kind::dataCorrupted, "",
                              "tok3n-secret"}),
    [](const auto& info) { return info.param.name; });

TEST(DecodingError, keyNotFoundKeepsTheContainerPathAndTheKeyApart) {
    auto error = decodingError(account(R"({"id":"b"})"));

    EXPECT_EQ(Foundation::describeCodingPath(error.context().codingPath), "factors[1]");
    EXPECT_EQ(error.key()->stringValue, "lastUsed");
    EXPECT_EQ(error.description(),
              R"(DecodingError.keyNotFound at factors[1].lastUsed: No value associated with key "lastUsed".)");
}

TEST(DecodingError, invalidTextIsCorruptedAtTheTopWithTheReaderErrorUnderneath) {
    auto error = decodingError("");

    EXPECT_EQ(error.kind(), Kind::dataCorrupted);
    EXPECT_TRUE(error.context().codingPath.empty());
    EXPECT_EQ(error.context().debugDescription, "The given data was not valid JSON.");
    ASSERT_TRUE(error.context().underlyingError);
    EXPECT_TRUE(error.context().underlyingError->is<Foundation::FormatError>());
}

TEST(DecodingError, madeByATypeItselfKeepsItsTextAndEmptyPath) {
    auto error = DecodingError::dataCorrupted({{}, "Invalid JWT data"});

    EXPECT_EQ(error.description(), "DecodingError.dataCorrupted: Invalid JWT data");
    Base::AnyError any = error;
    ASSERT_TRUE(any.is<DecodingError>());
    EXPECT_EQ(any.as<DecodingError>()->context().debugDescription, "Invalid JWT data");
}

}  // namespace
