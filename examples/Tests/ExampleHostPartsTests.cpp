/*
 * Checks the host's smaller parts in process, without starting the host: how failures are worded,
 * the notice shown during a wait, the log file, and the store that keeps records in the keychain.
 * The wording and the notice are compared as exact strings, the notice against a clock moved by
 * hand. The log is written into a temporary folder and read back after a flush. The keychain test
 * needs a Secret Service that answers; its items go under a service name made from the test's name
 * and are deleted at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Platform/Dispatch/ManualClock.hpp"
#include "Platform/Foundation/Coding/CodingError.hpp"
#include "Platform/Foundation/URL/URLError.hpp"
#include "Platform/Security/SecItem.hpp"
#include "TevoKit/TevoKit.hpp"
#include "examples/FailureText.hpp"
#include "examples/HostLog.hpp"
#include "examples/KeychainDataStore.hpp"
#include "examples/WaitingNotice.hpp"
#include "testing/TemporaryDirectory.hpp"

namespace {

namespace fs = std::filesystem;
using TevoKit::OrvaneAuthentication;

TEST(FailureTextTests, ShowsOneBoundedLineOfAServicesText) {
    struct Case {
        std::string text;
        std::string shown;
    };
    // The limit of 200 characters includes the ellipsis: 200 x's pass whole, 512 KiB of them
    // become 199 and the ellipsis. A run such as \r\n\t becomes one space, while bell, escape,
    // delete and the two-byte control U+0085 vanish without leaving one.
    const Case cases[] = {
        {"Invalid username or password", "Invalid username or password"},
        {"two\nlines\r\n\tand a tab", "two lines and a tab"},
        {"bell\a, escape\x1b, delete\x7f, C1 \xc2\x85next line", "bell, escape, delete, C1 next line"},
        {std::string(200, 'x'), std::string(200, 'x')},
        {std::string(512 * 1024, 'x'), std::string(199, 'x') + "…"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(FailureText::serviceText(text), shown) << text.substr(0, 40);

    // Characters, not bytes: a flag is one character of eight bytes, never cut in two.
    std::string flags;
    // A flag is two code points of four bytes each, so this text has 2400 bytes and 600 code
    // points but 300 characters.
    for (int index = 0; index < 300; ++index) flags += "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA";  // the German flag
    auto cut = FailureText::serviceText(flags);
    EXPECT_EQ(Base::graphemeCount(cut), FailureText::shownCharacters);
    EXPECT_TRUE(cut.starts_with("\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA"));
}

TEST(FailureTextTests, SaysWhatFailedInAUsersWords) {
    // The expected lines take the address from this URL when the error carries none:
    // cannotFindHost below is made without a URL.
    auto service = *Foundation::URL::create("http://127.0.0.1:8080");
    using Code = Foundation::URLError::Code;
    struct Case {
        Base::AnyError error;
        std::string line;
    };
    const Case cases[] = {
        {OrvaneAuthentication::Error::api(TevoKit::OrvaneAuthenticationAPIError::fromCode(-1),
                                          "Invalid username or password\nfor good"),
         "Sign-in failed: Invalid username or password for good"},
        {OrvaneAuthentication::Error::cancelled(), "Sign-in failed: cancelled"},
        {OrvaneAuthentication::Error::invalidData(), "The identity service's answer could not be read"},
        {Foundation::URLError(Code::cannotConnectToHost, service, "Couldn't connect to server"),
         "Could not reach the identity service at 127.0.0.1:8080"},
        {Foundation::URLError(Code::cannotFindHost), "Could not reach the identity service at 127.0.0.1:8080"},
        {Foundation::URLError(Code::timedOut), "The identity service did not answer within 60 s"},
        {Foundation::DecodingError::dataCorrupted({{}, "The given data was not valid JSON."}),
         "The identity service's answer could not be read"},
    };
    for (const auto& [error, line] : cases) {
        EXPECT_EQ(FailureText::signInFailed(error, service), line) << error.description();
    }
}

TEST(WaitingNoticeTests, SaysOnceAfterTwoSecondsWithoutAnAnswer) {
    Dispatch::ManualClock clock;
    std::ostringstream out;
    WaitingNotice waiting(out);
    const std::string line = std::string(WaitingNotice::text) + "\n";

    waiting.begin();
    // Just short of the two seconds; the next step brings the total to 2.1.
    clock.advance(1.9);
    EXPECT_EQ(out.str(), "");
    clock.advance(0.2);
    EXPECT_EQ(out.str(), line);
    clock.advance(60);
    EXPECT_EQ(out.str(), line);

    waiting.end();
    // begin and end each raise the generation, so this notice is scheduled with 3 and end makes it
    // 4. When its block comes due at two seconds the numbers differ and it prints nothing.
    waiting.begin();
    clock.advance(1);
    waiting.end();  // answered in time
    clock.advance(5);
    EXPECT_EQ(out.str(), line);
}

// A file that cannot be opened gives no lines rather than an error.
std::vector<std::string> linesOf(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Such as 2026-01-02T03:04:05.678Z.
bool isUTCStamp(const std::string& text) {
    // Here d stands for a digit and the rest for itself. The shape has 24 characters, the length
    // the log test cuts from the front of a line.
    const std::string shape = "dddd-dd-ddTdd:dd:dd.dddZ";
    if (text.size() != shape.size()) return false;
    for (std::size_t index = 0; index < shape.size(); ++index) {
        bool fits = shape[index] == 'd' ? std::isdigit(static_cast<unsigned char>(text[index])) != 0
                                        : text[index] == shape[index];
        if (!fits) return false;
    }
    return true;
}

TEST(HostLogTests, WritesOneStampedLinePerEntryRotatesAndKeepsTheFolderPrivate) {
    Testing::TemporaryDirectory folder;
    // Nothing here makes the example-host folder, so the log destination has to, with the
    // owner-only permissions checked below.
    auto file = folder.path() / "example-host" / "example-host.log";
    auto logger = TevoKit::Logger::create(
        TevoKit::Logger::Configuration({logFileDestination(file, 4096)}, TevoKit::Logger::Level::info(), {}));

    TEVOKIT_LOG(logger, persistence, warning, "test()", "first line\nsecond line");
    logger->flush();
    auto lines = linesOf(file);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(isUTCStamp(lines.front().substr(0, 24))) << lines.front();
    EXPECT_EQ(lines.front().substr(24, 14), " example-host[") << lines.front();
    EXPECT_TRUE(lines.front().find("[" + std::to_string(getpid()) + "]: ") != std::string::npos) << lines.front();
    // The line break is written as a backslash and an n, which keeps one entry on one line.
    EXPECT_TRUE(lines.front().find("first line\\nsecond line") != std::string::npos) << lines.front();
    EXPECT_EQ(fs::status(file.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    // An entry takes at least 49 bytes: 24 of stamp, 14 of name, a digit of process id, three of
    // punctuation and "entry 0". So 200 entries exceed the 8192 bytes two files can hold; the log
    // must rotate more than once and still leave no .2 file.
    for (int index = 0; index < 200; ++index)
        TEVOKIT_LOG(logger, persistence, warning, "test()", "entry {}",
                    TevoKit::Logger::Message::Value::public_(index));
    logger->flush();
    EXPECT_LE(fs::file_size(file), 4096u);
    ASSERT_TRUE(fs::exists(file.string() + ".1"));
    EXPECT_LE(fs::file_size(file.string() + ".1"), 4096u);
    EXPECT_FALSE(fs::exists(file.string() + ".2"));
    EXPECT_TRUE(linesOf(file).back().ends_with("entry 199")) << linesOf(file).back();
}

struct Note {
    Core::Identifier<Note> id;
    std::string text;
    CODABLE(Note, id, text)
    bool operator==(const Note&) const = default;
};

}  // namespace

// The keychain test below looks up the item by this name, as its account.
BASE_TYPE_NAME(Note, "Note");

namespace {

class KeychainDataStoreTests : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so no item outlives the test. The result is dropped
    // because the item may already be gone.
    void TearDown() override {
        (void)Security::SecItemDelete(
            {.attributes = {.itemClass = Security::ItemClass::genericPassword, .service = service}});
    }
    // Each call starts from a new, empty memory store, so whatever a second store finds must have
    // come from the keychain.
    std::shared_ptr<KeychainDataStore> store() {
        return KeychainDataStore::create(TevoKit::MemoryDataStore::create(), service, logger);
    }

    const std::string service =
        "example-host-tests." + std::string(testing::UnitTest::GetInstance()->current_test_info()->name());
    std::shared_ptr<TevoKit::Logger> logger = TevoKit::Logger::create(
        TevoKit::Logger::Configuration({TevoKit::Logger::Destination::console()}, TevoKit::Logger::Level::info(), {}));
};

TEST_F(KeychainDataStoreTests, KeepsItemsInOneKeychainItemPerTypeAcrossStores) {
    ASSERT_TRUE(KeychainDataStore::isAvailable());
    store()->upsert(Note{Core::Identifier<Note>("a"), "secret"});
    auto found = Security::SecItemCopyMatching(
        {.attributes = {.itemClass = Security::ItemClass::genericPassword, .service = service, .account = "Note"}});
    EXPECT_EQ(found.status, Security::errSecSuccess);

    auto later = store();
    EXPECT_EQ(later->item<Note>(Core::Identifier<Note>("a")), (Note{Core::Identifier<Note>("a"), "secret"}));
    later->upsert(Note{Core::Identifier<Note>("b"), "another"});
    // Finding both notes shows that the second upsert added to the item the first store wrote
    // instead of replacing it.
    EXPECT_EQ(store()->all<Note>().size(), 2u);

    later->removeAll();
    EXPECT_TRUE(store()->all<Note>().empty());
    // Without an account the query matches an item of any type under this service.
    found = Security::SecItemCopyMatching(
        {.attributes = {.itemClass = Security::ItemClass::genericPassword, .service = service}});
    EXPECT_EQ(found.status, Security::errSecItemNotFound);
}

}  // namespace
