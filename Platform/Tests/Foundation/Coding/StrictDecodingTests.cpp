/*
 * Checks that JSONDecoder converts a JSON value to a C++ type only when the type can hold it
 * exactly, and that a refusal names the right kind of error and the place. Each case wraps its
 * JSON under the key "v" and decodes it as a map of the type under test. One test body then
 * compares the outcome with the failure the case expects. A separate test covers a large integer
 * at the top level.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Platform/Foundation/Coding/JSONDecoder.hpp"

namespace {

using Foundation::Data;
using Foundation::DecodingError;
using Kind = DecodingError::Kind;

// Hides the type T behind a common function signature, so cases for different types fit in one
// table. The decoded map is dropped, since just success or the thrown error counts.
template <class T>
std::function<void(const Data&)> decodes() {
    return [](const Data& data) { Foundation::JSONDecoder().decode<std::map<std::string, T>>(data); };
}

struct StrictCase {
    std::string name;
    std::string value;  // the JSON under the key "v"
    std::function<void(const Data&)> decode;
    std::optional<Kind> failure;  // none: decodes
};

void PrintTo(const StrictCase& value, std::ostream* out) {
    *out << value.name;
}

class StrictDecoding : public testing::TestWithParam<StrictCase> {};

TEST_P(StrictDecoding, refusesWhatIsNotExactlyTheType) {
    const auto& expected = GetParam();
    auto data = Data::fromString(R"({"v":)" + expected.value + "}");
    try {
        expected.decode(data);
        EXPECT_FALSE(expected.failure) << "decoded";
    } catch (const DecodingError& error) {
        // An error in a case that should decode stops here, before the expected kind is read from
        // an empty optional.
        ASSERT_TRUE(expected.failure) << error.description();
        EXPECT_EQ(error.kind(), *expected.failure) << error.description();
        // The path must lead to the member, not merely to the top of the document.
        EXPECT_EQ(Foundation::describeCodingPath(error.context().codingPath), "v");
    }
}

// The kind of failure follows from the value. A JSON type that does not suit gives typeMismatch,
// such as true for an int. A suitable type with a value that does not fit gives dataCorrupted,
// such as 128 for an int8, whose maximum is 127, or 1e39 for a float, which ends near 3.4e38. Null
// gives valueNotFound unless the target is optional. 2.0 passes as an int because nothing is lost.
INSTANTIATE_TEST_SUITE_P(
    Scalars, StrictDecoding,
    testing::Values(StrictCase{"trueForAnInt", "true", decodes<int>(), Kind::typeMismatch},
                    StrictCase{"fractionForAnInt", "1.5", decodes<int>(), Kind::dataCorrupted},
                    StrictCase{"textForAnInt", R"("1")", decodes<int>(), Kind::typeMismatch},
                    StrictCase{"wholeRealForAnInt", "2.0", decodes<int>(), std::nullopt},
                    StrictCase{"twoToThe63ForAnInt64", "9223372036854775808", decodes<std::int64_t>(),
                               Kind::dataCorrupted},
                    StrictCase{"twoToThe63ForAUInt64", "9223372036854775808", decodes<std::uint64_t>(), std::nullopt},
                    StrictCase{"negativeForAUInt32", "-1", decodes<std::uint32_t>(), Kind::dataCorrupted},
                    StrictCase{"tooLargeForAnInt8", "128", decodes<std::int8_t>(), Kind::dataCorrupted},
                    StrictCase{"smallestInt8", "-128", decodes<std::int8_t>(), std::nullopt},
                    StrictCase{"tooLargeForAFloat", "1e39", decodes<float>(), Kind::dataCorrupted},
                    StrictCase{"integerForADouble", "7", decodes<double>(), std::nullopt},
                    StrictCase{"numberForABool", "1", decodes<bool>(), Kind::typeMismatch},
                    StrictCase{"numberForAString", "1", decodes<std::string>(), Kind::typeMismatch},
                    StrictCase{"nullForAString", "null", decodes<std::string>(), Kind::valueNotFound},
                    StrictCase{"nullForAnOptional", "null", decodes<std::optional<int>>(), std::nullopt},
                    StrictCase{"notBase64ForData", R"("a")", decodes<Data>(), Kind::dataCorrupted},
                    StrictCase{"textForADate", R"("2020-01-02")", decodes<Foundation::Date>(), Kind::typeMismatch},
                    StrictCase{"objectForAList", "{}", decodes<std::vector<int>>(), Kind::typeMismatch}),
    [](const auto& info) { return info.param.name; });

TEST(StrictDecoding, largeUnsignedValuesKeepEveryBit) {
    // A detour through double would round this number up to 2^64, which no longer fits the type.
    auto decoded = Foundation::JSONDecoder().decode<std::uint64_t>(Data::fromString("18446744073709551615"));
    EXPECT_EQ(decoded, UINT64_MAX);
}

}  // namespace
