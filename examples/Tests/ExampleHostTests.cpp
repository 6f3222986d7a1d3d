#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "testing/TemporaryDirectory.hpp"

namespace {

struct HostRun {
    int exitCode;
    std::string output;
};

// The example host in its own data folder, given the input one line after the other, as from a pipe.
class ExampleHostTests : public ::testing::Test {
protected:
    HostRun run(const std::string& input, const std::string& arguments = "") {
        auto in = folder.path() / "input", out = folder.path() / "output";
        std::ofstream(in) << input;
        std::string command = "XDG_DATA_HOME='" + folder.path().string() + "' '" EXAMPLE_HOST "' " + arguments +
                              " < '" + in.string() + "' > '" + out.string() + "' 2>&1";
        int status = std::system(command.c_str());
        std::stringstream text;
        text << std::ifstream(out).rdbuf();
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
    }
    bool keeps() const {
        return std::filesystem::exists(folder.path() / "example-host" / "Session" / "TokenBox.plist");
    }
    static bool says(const HostRun& run, const std::string& text) { return run.output.find(text) != std::string::npos; }

    Testing::TemporaryDirectory folder;
};

TEST_F(ExampleHostTests, SignsInAfterAWrongCodeThenRenewsThenSignsOut) {
    auto first = run("\n\n000000\n\n");
    EXPECT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(says(first, "A code was sent to Phone ending in 42")) << first.output;
    EXPECT_TRUE(says(first, "The code was refused: Invalid code")) << first.output;
    EXPECT_TRUE(says(first, "Signed in as ada")) << first.output;
    EXPECT_FALSE(says(first, "<private>")) << first.output;
    EXPECT_FALSE(says(first, "123456")) << first.output;  // the demo code
    EXPECT_TRUE(keeps());

    auto second = run("");
    EXPECT_EQ(second.exitCode, 0) << second.output;
    EXPECT_TRUE(says(second, "Renewing the sign-in of ada kept from an earlier run")) << second.output;
    EXPECT_TRUE(says(second, "Signed in as ada")) << second.output;
    EXPECT_FALSE(says(second, "Code:")) << second.output;

    auto signOut = run("", "--sign-out");
    EXPECT_EQ(signOut.exitCode, 0) << signOut.output;
    EXPECT_TRUE(says(signOut, "Signed out: the kept sign-in is removed.")) << signOut.output;
    EXPECT_FALSE(keeps());

    auto again = run("", "--sign-out");
    EXPECT_TRUE(says(again, "Nobody is signed in: nothing was kept.")) << again.output;
    EXPECT_FALSE(says(again, "removed")) << again.output;
    EXPECT_FALSE(keeps());
}

TEST_F(ExampleHostTests, VerifiesAContactAndStopsWithAnErrorAtTheEndOfTheInput) {
    auto verified = run("grace\n\n2\n\n");
    EXPECT_EQ(verified.exitCode, 0) << verified.output;
    EXPECT_TRUE(says(verified, "A code was sent to Phone ending in 07")) << verified.output;
    EXPECT_TRUE(says(verified, "Signed in as grace")) << verified.output;
    run("", "--sign-out");

    auto unanswered = run("\n\n");
    EXPECT_NE(unanswered.exitCode, 0) << unanswered.output;
    EXPECT_TRUE(says(unanswered, "Signed out")) << unanswered.output;
    EXPECT_FALSE(keeps());

    auto refused = run("ada\nwrong\n");
    EXPECT_NE(refused.exitCode, 0) << refused.output;
    EXPECT_TRUE(says(refused, "Signed out: Invalid username or password")) << refused.output;
    EXPECT_FALSE(says(refused, "wrong")) << refused.output;
}

}  // namespace
