/*
 * Logs through real, default and null handles while a capture object is alive, then compares what
 * the capture recorded. Captures nest, and their lifetime decides which one receives an entry.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Platform/OS/OSLog.hpp"
#include "Platform/OS/OSLogCapture.hpp"

namespace {

using namespace OS;

TEST(OSLog, aCaptureReadsBackEveryEntryWithItsHandleAndType) {
    OSLogCapture capture;
    auto log = OSLog::create("com.orvane.TevoKit", "com.orvane.TevoKit");
    os_log(log, OSLogType::default_, "Logger.cpp:12 [PERSISTENCE] saved");
    // Joining before the next call fixes the order of entries, and shows that a capture also sees
    // other threads.
    std::thread([] { os_log(OSLog::default_(), OSLogType::error, "from another thread"); }).join();
    os_log(nullptr, OSLogType::info, "null handle");

    EXPECT_EQ(
        capture.entries(),
        (std::vector<OSLogEntry>{
            {"com.orvane.TevoKit", "com.orvane.TevoKit", OSLogType::default_, "Logger.cpp:12 [PERSISTENCE] saved"},
            {"", "", OSLogType::error, "from another thread"},
            {"", "", OSLogType::info, "null handle"},
        }));
}

TEST(OSLog, theNewestCaptureTakesTheEntriesUntilItGoes) {
    OSLogCapture outer;
    {
        OSLogCapture inner;
        os_log(OSLog::default_(), OSLogType::default_, "inner");
        EXPECT_EQ(inner.entries().size(), 1u);
    }
    os_log(OSLog::default_(), OSLogType::default_, "outer");
    // A count of one shows that the inner entry was not passed on to the outer capture.
    ASSERT_EQ(outer.entries().size(), 1u);
    EXPECT_EQ(outer.entries()[0].text, "outer");
}

}  // namespace
