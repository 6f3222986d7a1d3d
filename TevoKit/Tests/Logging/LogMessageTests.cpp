/*
 * Checks how the channel functions of Message build a message around a given text, and which
 * differences make two messages unequal. The first test runs one text through six channels and
 * compares segments as well as joined text. The second changes a copy one field at a time.
 */
#include <gtest/gtest.h>

#include "TevoKit/Sources/Logging/Logger.hpp"

namespace {

using TevoKit::Logger;
using Message = Logger::Message;
using Value = Message::Value;
using Segment = Value::Segment;

TEST(LogMessage, channelsPutTheirTagInFrontAndAnEmptySegmentBehind) {
    using Make = Message (*)(Value);
    // Lambdas without captures convert to plain function pointers, so one table can hold calls to
    // different channels. They also fix the level, file, function and line that are checked below.
    const std::pair<Make, std::string> cases[] = {
        {[](Value v) { return Message::persistence(Logger::Level::info(), v, {}, "a/File.cpp", "f()", 3); },
         "[PERSISTENCE] "},
        {[](Value v) { return Message::default_(Logger::Level::info(), v, {}, "a/File.cpp", "f()", 3); }, "[DEFAULT] "},
        {[](Value v) { return Message::network(Logger::Level::info(), v, {}, "a/File.cpp", "f()", 3); }, "[NETWORK] "},
        {[](Value v) { return Message::tevokit(Logger::Level::info(), v, {}, "a/File.cpp", "f()", 3); }, "[TEVOKIT] "},
        {[](Value v) { return Message::metrics(Logger::Level::info(), v, {}, "a/File.cpp", "f()", 3); }, "[METRICS] "},
        {[](Value v) { return Message::ui(Logger::Level::info(), v, {}, "a/File.cpp", "f()", 3); }, "[UI] "},
    };
    Value text("id {}", Value::private_(7));
    for (const auto& [make, tag] : cases) {
        Message message = make(text);
        // The text itself has three segments: "id ", the 7 and an empty tail. The tag goes in
        // front and one more empty segment behind, which makes five. Joined text alone would not
        // show the two empty ones.
        std::vector<Segment> expected{{tag, tag}, {"id ", "id "}, {"7", "<private>"}, {"", ""}, {"", ""}};
        EXPECT_EQ(message.value.segments, expected);
        EXPECT_EQ(message.value.external(), tag + "id <private>");
        EXPECT_EQ(message.level, Logger::Level::info());
        EXPECT_EQ(message.file.view(), "a/File.cpp");
        EXPECT_EQ(message.function.view(), "f()");
        EXPECT_EQ(message.line, 3u);
    }
}

TEST(LogMessage, isEqualWhenEveryFieldIsAndAttributesAgreeKeyByKey) {
    Logger::AttributeKey a("a"), b("b");
    Message message = Message::network(Logger::Level::info(), "x", {{a, 1}, {b, std::nullopt}}, "F.cpp", "f()", 1);
    Message copy = message;
    EXPECT_EQ(copy, message);

    // Edits a copy and returns it, so message stays as it was and each check below differs from it
    // in one place.
    auto changed = [&](auto change) {
        Message other = message;
        change(other);
        return other;
    };
    EXPECT_NE(changed([](Message& m) { m.line = 2; }), message);
    EXPECT_NE(changed([](Message& m) { m.function = "g()"; }), message);
    EXPECT_NE(changed([](Message& m) { m.file = "G.cpp"; }), message);
    // Value 2 is also that of info(), so the name alone makes the difference here.
    EXPECT_NE(changed([](Message& m) { m.level = Logger::Level(2, "other"); }), message);
    EXPECT_NE(changed([&](Message& m) { m.attributes[b] = 2; }), message);
    // b is present without a value, and erasing it still counts as a change: a key with no value
    // is not the same as a missing key.
    EXPECT_NE(changed([&](Message& m) { m.attributes.erase(b); }), message);
    // The number 1 and the text "1" count as the same attribute value.
    EXPECT_EQ(changed([&](Message& m) { m.attributes[a] = "1"; }), message);
}

}  // namespace
