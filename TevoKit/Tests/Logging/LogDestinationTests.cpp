/*
 * Sends prepared messages through the console and tevokit destinations while an OSLogCapture
 * records what reaches the system log, then compares subsystem, category, type and text. The last
 * part logs one of the same messages through a Logger that holds both destinations, which must
 * give the same text as sending directly.
 */
#include <gtest/gtest.h>

#include "Platform/OS/OSLogCapture.hpp"
#include "TevoKit/Sources/Logging/Logger.hpp"

namespace {

using TevoKit::Logger;
using Level = Logger::Level;
using Message = Logger::Message;
using Value = Message::Value;

// The execution is held by reference, so whatever it names must outlive the table.
struct Case {
    Message message;
    const Logger::Execution& execution;
    std::string entry;
};

TEST(LogDestination, systemLogDestinationsWriteTheLineAndTheShownTextAtTheDefaultType) {
    const Case cases[] = {
        {Message::persistence(Level::warning(), Value("Unable to load {}", Value::private_("secret")),
                              {{Logger::AttributeKey("k"), "attribute"}}, "/x/Other.cpp", "other()", 1),
         Logger::Execution::continue_(),
         "\xF0\x9F\x92\x9B [Warning] [Store.src:load(_:):116] [PERSISTENCE] Unable to load <private>"},
        {Message(Level::error(), "bad", {}, "/x/Other.cpp", "other()", 1), Logger::Execution::halt(),
         "\xF0\x9F\xA7\xA8 \xE2\x9D\xA4\xEF\xB8\x8F [Error] [Store.src:load(_:):116] bad"},
        {Message(Level(9, "custom"), Value(), {}, "/x/Other.cpp", "other()", 1), Logger::Execution::continue_(),
         "custom [Store.src:load(_:):116] "},
    };
    // The library's log is named by the utility library's bundle, not by this library's.
    const std::pair<const Logger::Destination&, std::string> destinations[] = {
        {Logger::Destination::console(), ""},
        {Logger::Destination::tevokit(), "com.orvane.Core"},
    };
    for (const auto& [destination, subsystem] : destinations) {
        for (const auto& c : cases) {
            OS::OSLogCapture capture;
            // Only the prefix of the execution is used. send does not run it, which is why halt
            // can be one of the cases without ending the process.
            Logger::Metadata metadata{c.execution.prefix, "Store.src", "load(_:)", 116};
            destination.send(c.message, metadata);
            destination.flush();
            EXPECT_EQ(capture.entries(),
                      (std::vector<OS::OSLogEntry>{{subsystem, subsystem, OS::OSLogType::default_, c.entry}}));
        }
    }
    auto logger = Logger::create(
        Logger::Configuration({Logger::Destination::console(), Logger::Destination::tevokit()}, Level::verbose(), {}));
    OS::OSLogCapture capture;
    // The full path goes in here, while the expected text shows just Store.src: the logger cuts
    // the path down to its last part.
    logger->log(cases[0].message, Logger::Execution::continue_(), "/src/Stores/Store.src", "load(_:)", 116);
    auto entries = capture.entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].subsystem, "");
    EXPECT_EQ(entries[1].category, "com.orvane.Core");
    for (const auto& entry : entries) EXPECT_EQ(entry.text, cases[0].entry);
}

}  // namespace
