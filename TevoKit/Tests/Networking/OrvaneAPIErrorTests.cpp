#include <gtest/gtest.h>

#include "Platform/Foundation/Coding/CodingError.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "Platform/Foundation/Coding/JSONEncoder.hpp"
#include "TevoKit/Sources/Networking/OrvaneAPIError.hpp"

namespace {

using TevoKit::OrvaneAPIError;

OrvaneAPIError decoded(const std::string& json) {
    return Foundation::JSONDecoder().decode<OrvaneAPIError>(Foundation::Data::fromString(json));
}

TEST(OrvaneAPIErrorTests, DecodesFromAllFourKeysAndIgnoresOthers) {
    EXPECT_EQ(decoded(R"({"type":"auth","status":401,"code":17,"message":"Locked","data":{"id":1}})"),
              OrvaneAPIError("auth", 401, 17, "Locked"));
}

TEST(OrvaneAPIErrorTests, AMissingKeyOrAValueOfAnotherTypeFailsTheDecoding) {
    const char* bodies[] = {
        R"({"type":"auth","status":401,"code":17})",
        R"({"type":"auth","status":"401","code":17,"message":"Locked"})",
        R"({"type":"auth","status":401,"code":1.5,"message":"Locked"})",
        R"({"status":401,"code":17,"message":"Locked"})",
        R"([{"type":"auth","status":401,"code":17,"message":"Locked"}])",
    };
    for (const char* body : bodies) EXPECT_THROW(decoded(body), Foundation::DecodingError) << body;
}

TEST(OrvaneAPIErrorTests, EncodesExactlyTheFourKeys) {
    Foundation::JSONEncoder encoder;
    encoder.outputFormatting = Foundation::JSONEncoder::OutputFormatting::sortedKeys;

    EXPECT_EQ(encoder.encode(OrvaneAPIError("auth", 401, 17, "Locked")).toString(),
              R"({"code":17,"message":"Locked","status":401,"type":"auth"})");
}

}  // namespace
