/*
 * Runs the example host as a separate program and judges it by its output, its exit code and where
 * the sign-in record ends up. Without a base URL the host talks to its own demo service; the test
 * of failures points it at a closed port and then at a scripted service. The record outlives a
 * run, so within a test the order of runs matters: a sign-in is followed by a renewal or a
 * sign-out. Input is handed over whole at the start, except in the Ctrl-C test, which needs a real
 * terminal.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <pty.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "Platform/Security/SecItem.hpp"
#include "testing/IdentityService.hpp"
#include "testing/PrivateSecretService.hpp"
#include "testing/ProgramRun.hpp"
#include "testing/TemporaryDirectory.hpp"

namespace {

namespace fs = std::filesystem;

// The example host in its own data folder and its own Secret Service, given the input one line after the
// other, as from a pipe.
class ExampleHostTests : public ::testing::Test {
protected:
    // Arguments and environment go into the shell command as they are, so the caller quotes values
    // that need it. The environment takes NAME=value pairs, which stand before the program's path.
    Testing::ProgramRun run(const std::string& input, const std::string& arguments = "",
                            const std::string& environment = "") {
        return Testing::runProgram("XDG_DATA_HOME=" + Testing::shellQuoted(folder.path().string()) + " " + environment +
                                       " " + Testing::shellQuoted(EXAMPLE_HOST) + " " + arguments,
                                   input, folder.path());
    }
    // Where no Secret Service answers.
    Testing::ProgramRun runWithoutSecretService(const std::string& input, const std::string& arguments = "") {
        // Nothing creates a socket at this path, so the host finds no bus to ask.
        return run(
            input, arguments,
            "DBUS_SESSION_BUS_ADDRESS=" + Testing::shellQuoted("unix:path=" + (folder.path() / "no-bus").string()));
    }
    fs::path recordFile() const { return folder.path() / "example-host" / "Session" / "TokenBox.plist"; }
    // Asked twice when unavailable: a process that ran an earlier test still holds that test's bus, which the
    // first call drops.
    bool keychainKeeps() const {
        Security::KeychainQuery record{.attributes = {.itemClass = Security::ItemClass::genericPassword,
                                                      .service = "example-host",
                                                      .account = "TokenBox"}};
        auto found = Security::SecItemCopyMatching(record);
        if (found.status == Security::errSecNotAvailable) found = Security::SecItemCopyMatching(record);
        return found.status == Security::errSecSuccess;
    }
    // The search moves on by one character, so overlapping matches count too: "aa" is found twice
    // in "aaa".
    static std::size_t count(const std::string& text, const std::string& part) {
        std::size_t found = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
        return found;
    }

    Testing::PrivateSecretService secretService;  // first: the keychain calls of this process go to it
    Testing::TemporaryDirectory folder;
};

TEST_F(ExampleHostTests, SignsInAfterAWrongCodeThenRenewsThenSignsOutKeepingTheRecordInTheKeychain) {
    // The four lines answer username, password, code and code again. An empty line takes the
    // demo's own answer, so only 000000 is wrong.
    auto first = run("\n\n000000\n\n");
    EXPECT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(first.says("A code was sent to Phone ending in 42")) << first.output;
    EXPECT_TRUE(first.says("The code was refused: Invalid code")) << first.output;
    EXPECT_TRUE(first.says("Signed in as ada")) << first.output;
    EXPECT_FALSE(first.says("<private>")) << first.output;
    EXPECT_FALSE(first.says("123456")) << first.output;  // the demo code
    EXPECT_FALSE(first.says("No Secret Service")) << first.output;
    EXPECT_TRUE(keychainKeeps());
    EXPECT_FALSE(fs::exists(recordFile()));

    // With no input at all, the sign-in can only come from the kept record. The demo service is
    // new in each run, and main.cpp makes it accept the kept token first.
    auto second = run("");
    EXPECT_EQ(second.exitCode, 0) << second.output;
    EXPECT_TRUE(second.says("Renewing the sign-in of ada kept from an earlier run")) << second.output;
    EXPECT_TRUE(second.says("Signed in as ada")) << second.output;
    EXPECT_FALSE(second.says("Code:")) << second.output;

    auto signOut = run("", "--sign-out");
    EXPECT_EQ(signOut.exitCode, 0) << signOut.output;
    EXPECT_TRUE(signOut.says("Signed out: the kept sign-in is removed.")) << signOut.output;
    EXPECT_FALSE(signOut.says("loopback demo service")) << signOut.output;  // signing out asks no service
    EXPECT_FALSE(keychainKeeps());

    auto again = run("", "--sign-out");
    EXPECT_TRUE(again.says("Nobody is signed in: nothing was kept.")) << again.output;
    EXPECT_FALSE(again.says("removed")) << again.output;
}

TEST_F(ExampleHostTests, KeepsTheRecordInAPrivateFileOnlyWhereNoSecretServiceAnswersAndSaysSo) {
    auto signedIn = runWithoutSecretService("\n\n\n");
    EXPECT_EQ(signedIn.exitCode, 0) << signedIn.output;
    EXPECT_EQ(
        count(signedIn.output, "No Secret Service answers: the sign-in is kept in the file " + recordFile().string()),
        1u)
        << signedIn.output;
    ASSERT_TRUE(fs::exists(recordFile()));
    EXPECT_EQ(fs::status(recordFile()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    // This process still reaches its own Secret Service, so the check shows that the host left
    // nothing there.
    EXPECT_FALSE(keychainKeeps());

    auto renewed = runWithoutSecretService("");
    EXPECT_TRUE(renewed.says("Renewing the sign-in of ada")) << renewed.output;
    runWithoutSecretService("", "--sign-out");
    EXPECT_FALSE(fs::exists(recordFile()));
}

TEST_F(ExampleHostTests, VerifiesAContactAndStopsWithAnErrorAtTheEndOfTheInput) {
    // Grace is asked to choose a contact, which the 2 answers; the empty lines take the demo's
    // password and code.
    auto verified = run("grace\n\n2\n\n");
    EXPECT_EQ(verified.exitCode, 0) << verified.output;
    EXPECT_TRUE(verified.says("A code was sent to Phone ending in 07")) << verified.output;
    EXPECT_TRUE(verified.says("Signed in as grace")) << verified.output;
    // Otherwise the next run would find grace's record and renew it instead of asking for a
    // username.
    run("", "--sign-out");

    // The input ends after username and password, so the prompt for the code meets its end.
    auto unanswered = run("\n\n");
    EXPECT_NE(unanswered.exitCode, 0) << unanswered.output;
    EXPECT_TRUE(unanswered.says("Sign-in cancelled")) << unanswered.output;
    EXPECT_FALSE(keychainKeeps());

    auto refused = run("ada\nwrong\n");
    EXPECT_NE(refused.exitCode, 0) << refused.output;
    EXPECT_TRUE(refused.says("Sign-in failed: Invalid username or password")) << refused.output;
    EXPECT_FALSE(refused.says("Signed out")) << refused.output;  // nobody was signed in
    EXPECT_FALSE(refused.says("wrong")) << refused.output;
}

// A port of the loopback interface that nothing listens on.
int closedPort() {
    int probe = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, which makes bind pick a free one; getsockname then tells which.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

TEST_F(ExampleHostTests, SaysInAUsersWordsWhatFailedAndShowsOneBoundedLineOfTheServicesText) {
    auto port = std::to_string(closedPort());
    // The username is an option here, so the only line of input is the password.
    auto unreachable = run("secret\n", "--username ada --base-url http://127.0.0.1:" + port);
    EXPECT_NE(unreachable.exitCode, 0) << unreachable.output;
    EXPECT_TRUE(unreachable.says("Could not reach the identity service at 127.0.0.1:" + port)) << unreachable.output;
    EXPECT_FALSE(unreachable.says("URL error")) << unreachable.output;

    Testing::IdentityService service;
    auto base = "--username ada --base-url " + service.baseURL().absoluteString();
    service.script("POST", "/v1/api/token", Testing::IdentityService::garbage());
    auto unreadable = run("secret\n", base);
    EXPECT_TRUE(unreadable.says("The identity service's answer could not be read")) << unreadable.output;
    EXPECT_FALSE(unreadable.says("DecodingError")) << unreadable.output;

    std::string reason = "Refused\nfor\a reasons: " + std::string(512 * 1024, 'x');
    service.script("POST", "/v1/api/token", Testing::IdentityService::errorBody(-1, reason));
    auto refused = run("secret\n", base);
    // "Refused for reasons: " has 21 characters once the line break is a space and the bell is
    // gone. With the ellipsis that makes 22, which leaves 178 x's of the 200; the words "Sign-in
    // failed: " are not counted.
    auto shown = "Sign-in failed: Refused for reasons: " + std::string(200 - 22, 'x') + "…\n";
    EXPECT_TRUE(refused.says(shown)) << refused.output.substr(0, 2000);
    // Bounds the whole output, so the long text may not appear anywhere else either.
    EXPECT_LT(refused.output.size(), 2000u);
}

// Reads what the terminal shows until the text appears; false when the program ends first.
bool readUntil(int terminal, const std::string& text, std::string& shown) {
    char buffer[256];
    // Searches everything received so far, since the text may arrive split over two reads.
    while (shown.find(text) == std::string::npos) {
        pollfd ready{terminal, POLLIN, 0};
        // Waits up to 60 seconds for each piece; a timeout gives false as well.
        if (poll(&ready, 1, 60'000) <= 0) return false;
        auto count = read(terminal, buffer, sizeof buffer);
        // On Linux, reading from a terminal whose program has ended fails with an error instead of
        // returning 0, so both count as the end.
        if (count <= 0) return false;
        shown.append(buffer, static_cast<std::size_t>(count));
    }
    return true;
}

TEST_F(ExampleHostTests, CtrlCAtTheHiddenPasswordPromptLeavesTheTerminalEchoing) {
    int terminal = -1;
    // The child gets the new terminal as its controlling terminal, without which the Ctrl-C below
    // would not become a signal.
    pid_t host = forkpty(&terminal, nullptr, nullptr, nullptr);
    ASSERT_GE(host, 0);
    if (host == 0) {
        setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
        execl(EXAMPLE_HOST, EXAMPLE_HOST, "--username", "ada", static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit leaves without running the exit handlers copied
        // from the test process.
        _exit(127);
    }
    std::string shown;
    ASSERT_TRUE(readUntil(terminal, "Password: ", shown)) << shown;
    // The prompt is shown before the echo goes off.
    auto echoing = [terminal] {
        // The settings belong to the terminal pair, so this end sees what the host changed on its
        // own.
        termios settings{};
        tcgetattr(terminal, &settings);
        return (settings.c_lflag & ECHO) != 0;
    };
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (echoing() && std::chrono::steady_clock::now() < giveUp) {
    }
    // The loop also ends when its 30 seconds run out, so the state is checked once more.
    ASSERT_FALSE(echoing());

    ASSERT_EQ(write(terminal, "\x03", 1), 1);  // Ctrl-C
    int status = 0;
    waitpid(host, &status, 0);
    // The host has to die of the signal itself; an ordinary exit, whatever its code, does not
    // pass.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << shown;
    // The terminal keeps its settings after the host has ended, but they can be read only until
    // this end is closed.
    EXPECT_TRUE(echoing());
    close(terminal);
}

}  // namespace
