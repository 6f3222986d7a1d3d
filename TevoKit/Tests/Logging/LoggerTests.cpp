/*
 * Follows a log call through a Logger: the minimum level decides whether it goes on, destinations
 * get the message with merged attributes and the position of the call, and the execution gets the
 * full text. LogCapture and hand-made destinations record what arrives, and recording does the
 * same for executions. The macro tests check that arguments are built only when the message is
 * wanted. The halt tests check that the process ends for an accepted message and goes on for a
 * dropped one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "TevoKit/Sources/Logging/Logger.hpp"
#include "testing/LogCapture.hpp"

namespace {

using TevoKit::Logger;
using Level = Logger::Level;
using Message = Logger::Message;
using Value = Message::Value;
using testing::HasSubstr;
using testing::Not;

struct Executed {
    std::string message, file, function;
    std::uint64_t line = 0;
};

// The closure keeps a reference to into, so the vector must outlive each log call made with the
// execution. The prefix is handed to the Execution and is not among the closure's arguments.
Logger::Execution recording(std::vector<Executed>& into, std::string prefix = "") {
    return Logger::Execution(std::move(prefix), [&into](const std::string& message, TevoKit::StaticString file,
                                                        TevoKit::StaticString function, std::uint64_t line) {
        into.push_back({message, std::string(file), std::string(function), line});
    });
}

Message secretMessage(const Level& level) {
    return Message::default_(level, Value("password {}", Value::private_("hunter2")), {}, "/src/Session.cpp",
                             "signIn(with:)", 10);
}

TEST(Logger, dropsMessagesBelowTheMinimumWithoutRunningTheExecution) {
    Testing::LogCapture log(Level::info());
    std::vector<Executed> executed;
    // debug has value 1 and the minimum info has 2, so the call stops before both the destination
    // and the execution.
    log.logger()->log(secretMessage(Level::debug()), recording(executed), "/src/Session.cpp", "signIn(with:)", 11);
    EXPECT_TRUE(log.entries().empty());
    EXPECT_TRUE(executed.empty());

    log.logger()->log(secretMessage(Level::info()), recording(executed), "/src/Session.cpp", "signIn(with:)", 11);
    // A custom level is judged by its value, and 3 passes a minimum of 2. The info message above
    // shows that a level equal to the minimum passes as well.
    log.logger()->log(secretMessage(Level(3, "X")), recording(executed), "/src/Session.cpp", "signIn(with:)", 12);
    ASSERT_EQ(log.entries().size(), 2u);
    EXPECT_EQ(log.entries()[1].message.level.name, "X");
    EXPECT_EQ(executed.size(), 2u);
}

TEST(Logger, handsDestinationsTheMessageWithMergedAttributesAndTheCallsPosition) {
    Logger::AttributeKey a("a"), b("b"), c("c");
    Testing::LogCapture log(Level::verbose(), {{a, 1}, {b, 2}});
    Message message =
        Message::network(Level::warning(), "loaded", {{b, 3}, {c, std::nullopt}}, "/other/Place.cpp", "elsewhere()", 1);
    log.logger()->log(message, Logger::Execution::continue_(), "/src/Stores/Store.src", "load(_:)", 116);

    auto entries = log.entries();
    ASSERT_EQ(entries.size(), 1u);
    const auto& entry = entries[0];
    // The message wins over the logger for a shared key: b becomes 3 and not 2. a comes from the
    // logger, and c is kept although it has no value.
    EXPECT_EQ(entry.message.attributes, (Logger::Attributes{{a, 1}, {b, 3}, {c, std::nullopt}}));
    EXPECT_EQ(entry.message.value, message.value);
    EXPECT_EQ(entry.message.line, 1u);
    EXPECT_EQ(entry.metadata, (Logger::Metadata{"", "Store.src", "load(_:)", 116}));
}

TEST(Logger, runsTheExecutionWithTheFullTextAndPathAlsoWithoutDestinations) {
    auto logger = Logger::create(Logger::Configuration({}, Level::verbose(), {}));
    std::vector<Executed> executed;
    logger->log(secretMessage(Level::error()), recording(executed, "! "), "/src/Session.cpp", "signIn(with:)", 42);
    ASSERT_EQ(executed.size(), 1u);
    // Unlike a destination's shown text, this one includes the private part, and the file is the
    // whole path. The prefix "! " is not put into the message.
    EXPECT_EQ(executed[0].message, "[DEFAULT] password hunter2");
    EXPECT_EQ(executed[0].file, "/src/Session.cpp");
    EXPECT_EQ(executed[0].function, "signIn(with:)");
    EXPECT_EQ(executed[0].line, 42u);
}

// A logger renders a message only for a destination: the macros ask accepts before they build it.
TEST(Logger, acceptsALevelOnlyWhenItPassesTheMinimumAndSomeDestinationTakesIt) {
    Testing::LogCapture log(Level::info());
    EXPECT_TRUE(log.logger()->accepts(Level::info()));
    EXPECT_FALSE(log.logger()->accepts(Level::debug()));

    // alert passes the minimum of verbose, so the missing destinations alone make accepts false.
    auto silent = Logger::create(Logger::Configuration({}, Level::verbose(), {}));
    EXPECT_FALSE(silent->accepts(Level::alert()));
    bool built = false;
    // Sets a flag when called, which shows whether the macro evaluated its arguments at all.
    auto value = [&built] {
        built = true;
        return Value::public_(1);
    };
    TEVOKIT_LOG(silent, network, alert, "f()", "rendered {}", value());
    EXPECT_FALSE(built);
}

TEST(Logger, sendsToDestinationsInOrderAndFlushesThemInOrder) {
    std::vector<std::string> calls;
    // name is captured by copy because the closures live on after this call returns, while calls
    // is shared by reference so that both destinations write to one list.
    auto destination = [&calls](std::string name) {
        return Logger::Destination(
            [&calls, name](const Message& message, const Logger::Metadata& metadata) {
                calls.push_back(name + " " + message.value.external() + " " + std::string(metadata.function));
            },
            [&calls, name] { calls.push_back(name + " flush"); });
    };
    auto logger =
        Logger::create(Logger::Configuration({destination("first"), destination("second")}, Level::info(), {}));
    logger->log(Message::ui(Level::alert(), "x", {}, "F", "f()", 1), Logger::Execution::continue_(), "F", "g()", 2);
    logger->flush();
    // Both sends come before either flush. The function is g() from the log call and not f() from
    // the message.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"first [UI] x g()", "second [UI] x g()", "first flush", "second flush"}));
}

TEST(Logger, macroLogsWithTheCallsFileAndLineAndTheGivenFunction) {
    Testing::LogCapture log(Level::info());
    // The macro call must stay on the very next line, because the expected line number is worked
    // out here as this line plus one.
    std::uint64_t line = __LINE__ + 1;
    TEVOKIT_LOG(log.logger(), persistence, warning, "save(_:)", "Unable to save data for '{}'", Value::public_("Box"));
    TEVOKIT_LOG(log.logger(), network, debug, "dropped()", "never built {}", Value::public_(1));
    auto entries = log.entries();
    ASSERT_EQ(entries.size(), 1u);
    const auto& entry = entries[0];
    EXPECT_EQ(entry.message.value.external(), "[PERSISTENCE] Unable to save data for 'Box'");
    EXPECT_EQ(entry.message.level, Level::warning());
    EXPECT_TRUE(entry.message.attributes.empty());
    // The message keeps the path as __FILE__ gives it, while the metadata below has only the file
    // name.
    EXPECT_EQ(entry.message.file.view(), __FILE__);
    EXPECT_EQ(entry.metadata, (Logger::Metadata{"", "LoggerTests.cpp", "save(_:)", line}));
}

// A host destination that writes the shown text where the death test can read it.
Logger::Destination standardError() {
    return Logger::Destination(
        [](const Message& message, const Logger::Metadata& metadata) {
            std::fprintf(stderr, "%s%s %s\n", metadata.prefix.c_str(), message.level.name.c_str(),
                         message.value.external().c_str());
        },
        [] {});
}

TEST(LoggerDeathTest, haltStopsTheProcessAfterWritingWithoutPrintingThePrivateText) {
    auto logger = Logger::create(Logger::Configuration(
        {Logger::Destination::console(), Logger::Destination::tevokit(), standardError()}, Level::verbose(), {}));
    // The call runs in a child process, so halt ends that one and the test goes on. The matcher
    // reads what the child wrote to stderr: the line with the halt prefix must be there and the
    // private text must not.
    EXPECT_EXIT(
        logger->log(secretMessage(Level::error()), Logger::Execution::halt(), "/src/S.cpp", "f()", 1),
        testing::ExitedWithCode(EXIT_FAILURE),
        testing::AllOf(HasSubstr("\xF0\x9F\xA7\xA8 \xE2\x9D\xA4\xEF\xB8\x8F [Error] [DEFAULT] password <private>"),
                       Not(HasSubstr("hunter2"))));
}

TEST(Logger, haltDoesNothingForADroppedMessage) {
    auto logger = Logger::create(Logger::Configuration({standardError()}, Level::alert(), {}));
    // error has value 4 and the minimum alert has 5, so the message is dropped and halt does not
    // run. Reaching the next line is the whole check, since otherwise the test process itself
    // would end.
    logger->log(secretMessage(Level::error()), Logger::Execution::halt(), "/src/S.cpp", "f()", 1);
    SUCCEED();
}

}  // namespace
