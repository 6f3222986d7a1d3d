/*
 * Runs two separately built host programs against an identity service inside the test process and
 * checks what they print and how they exit. The test parameter is the program's path below
 * INSTALLED_HOSTS, so every test here runs once for each build. The service's address and the
 * username are arguments; the password and the code come as lines of input.
 */
#include <gtest/gtest.h>

#include <string>

#include "testing/IdentityService.hpp"
#include "testing/ProgramRun.hpp"
#include "testing/TemporaryDirectory.hpp"

namespace {

// The README's host as a host's developer builds it against the install tree: with its CMake project and
// with its pkg-config command line, each with the compiler's default standard.
class InstalledHostTests : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // The factor makes a right password insufficient: a sign-in also needs the line with
        // service.code().
        service.addAccount({
            .username = "ada",
            .password = "secret",
            .email = "ada@example.com",
            .shopperId = "1001",
            .factors = {{.id = "sms-1", .type = "p_sms", .name = "phone", .displayName = "Phone ending in 42"}},
        });
    }
    Testing::ProgramRun run(const std::string& url, const std::string& input) {
        auto host = std::string(INSTALLED_HOSTS) + "/" + GetParam();
        // Quoting also keeps an empty URL as an argument of its own; unquoted it would vanish and
        // "ada" would take its place.
        return Testing::runProgram("XDG_DATA_HOME=" + Testing::shellQuoted(folder.path().string()) + " " +
                                       Testing::shellQuoted(host) + " " + Testing::shellQuoted(url) + " ada",
                                   input, folder.path());
    }
    std::string url() const { return service.baseURL().absoluteString(); }

    Testing::IdentityService service;
    Testing::TemporaryDirectory folder;
};

TEST_P(InstalledHostTests, SignsInWithASecondFactor) {
    auto signedIn = run(url(), "secret\n" + service.code() + "\n");
    EXPECT_EQ(signedIn.exitCode, 0) << signedIn.output;
    EXPECT_TRUE(signedIn.says("Code sent to Phone ending in 42")) << signedIn.output;
    EXPECT_TRUE(signedIn.says("Signed in as ada")) << signedIn.output;
}

TEST_P(InstalledHostTests, AFailedSignInSaysWhyAndExitsNonZero) {
    auto refused = run(url(), "wrong\n");
    EXPECT_NE(refused.exitCode, 0) << refused.output;
    EXPECT_TRUE(refused.says("Sign-in failed: Invalid username or password")) << refused.output;

    auto unanswered = run(url(), "secret\n");  // no code: the step is cancelled
    EXPECT_NE(unanswered.exitCode, 0) << unanswered.output;
    EXPECT_TRUE(unanswered.says("Sign-in cancelled")) << unanswered.output;
}

TEST_P(InstalledHostTests, RefusesWhatIsNoURL) {
    // The second one lacks a scheme. Both must end in exit code 2 with the usage line, whereas a
    // failed sign-in is only required to exit non-zero.
    for (const char* notURL : {"", "sso.example.com"}) {
        auto refused = run(notURL, "secret\n");
        EXPECT_EQ(refused.exitCode, 2) << notURL << ": " << refused.output;
        EXPECT_TRUE(refused.says("usage: host SIGN-IN-URL USERNAME")) << refused.output;
    }
}

// The names are given by hand because GoogleTest allows no slash in a test name, and both
// parameters contain one.
INSTANTIATE_TEST_SUITE_P(BuiltTwoWays, InstalledHostTests, ::testing::Values("cmake/host", "src/host"),
                         [](const auto& info) { return std::string(info.index == 0 ? "CMake" : "PkgConfig"); });

}  // namespace
