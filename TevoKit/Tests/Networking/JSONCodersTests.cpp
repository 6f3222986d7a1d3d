#include <gtest/gtest.h>

#include "TevoKit/Sources/Networking/JSONCoders.hpp"

namespace {

using Foundation::Data;

// A key the text may hold must never be reported missing; a quick look that misses one drops an error body.
TEST(JSONCoders, aKeyMayBeHeldOnlyWhenItStandsBetweenQuotesOrAnEscapeCouldWriteIt) {
    struct Case {
        const char* text;
        const char* key;
        bool mayHold;
    };
    const Case cases[] = {
        {R"({"reason":"x"})", "reason", true},
        {R"({"data":{"reason":1}})", "reason", true},
        {R"({"reasons":"x"})", "reason", false},
        {R"({"text":"no reason given"})", "reason", false},
        {R"({"\u0072eason":"x"})", "reason", true},
        {R"({"a\/b":1})", "a/b", true},
        {R"({"a\nb":1})", "a/b", true},
        {R"({"a\nb":1})", "reason", false},
        {R"("reason")", "reason", true},
        {"reason", "reason", false},
        {"", "reason", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TevoKit::mayHoldJSONKey(Data::fromString(c.text), c.key), c.mayHold) << c.text << " " << c.key;
    }
}

}  // namespace
