#include "testing/PrivateSecretService.hpp"

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace Testing {
namespace {

// No service activation: a call while the daemon is down must not start one of the bus's own choosing.
constexpr const char* busConfiguration = R"(<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// Runs a shell command and gives its output's lines; throws when it fails.
std::vector<std::string> run(const std::string& command) {
    // The daemons it starts must not hold the test's own output open.
    FILE* output = ::popen(("(" + command + ") </dev/null 2>/dev/null").c_str(), "r");
    if (!output) throw std::runtime_error("cannot run " + command);
    std::vector<std::string> lines;
    char line[4096];
    while (std::fgets(line, sizeof line, output)) {
        lines.emplace_back(line);
        if (lines.back().ends_with('\n')) lines.back().pop_back();
    }
    if (::pclose(output) != 0) throw std::runtime_error("failed: " + command);
    return lines;
}

pid_t pidOn(const std::vector<std::string>& lines, std::size_t index) {
    if (index >= lines.size()) throw std::runtime_error("no process id");
    return static_cast<pid_t>(std::stol(lines[index]));
}

// Ends a process that is not our child and waits until it has gone.
void stop(pid_t pid) {
    if (pid <= 0) return;
    int descriptor = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (descriptor < 0) return;  // already gone
    ::kill(pid, SIGTERM);
    pollfd exited{descriptor, POLLIN, 0};
    if (::poll(&exited, 1, 10000) != 1) ::kill(pid, SIGKILL);
    ::close(descriptor);
}

}  // namespace

PrivateSecretService::PrivateSecretService() {
    auto configuration = folder_.path() / "bus.conf";
    std::ofstream(configuration) << busConfiguration;
    auto bus = run("dbus-daemon --fork --print-address=1 --print-pid=1 --config-file='" + configuration.string() + "'");
    busPid_ = pidOn(bus, 1);
    try {
        bus_.emplace("DBUS_SESSION_BUS_ADDRESS", bus.at(0));
        for (const char* name : {"home", "data", "run"}) std::filesystem::create_directory(folder_.path() / name);
        std::filesystem::permissions(folder_.path() / "run", std::filesystem::perms::owner_all);
        startKeyring();
    } catch (...) {
        stop(busPid_);
        throw;
    }
}

PrivateSecretService::~PrivateSecretService() {
    stop(keyringPid_);
    stop(busPid_);
}

void PrivateSecretService::restartKeyring() {
    stop(keyringPid_);
    keyringPid_ = 0;
    startKeyring();
}

void PrivateSecretService::startKeyring() {
    // Built by appending: GCC 12 at -O2 warns falsely about `"'" + std::string&&`.
    auto at = [&](const char* name) {
        std::string quoted = "'";
        quoted += (folder_.path() / name).string();
        return quoted += "'";
    };
    // A password is given, as an empty one would make the daemon ask through a prompt. The daemon stays in the
    // foreground of a background job, so its own process id is known; then the bus is asked until it is there.
    auto keyring = run("printf orvane-test | env HOME=" + at("home") + " XDG_DATA_HOME=" + at("data") +
                       " XDG_RUNTIME_DIR=" + at("run") +
                       " gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 & echo $!;"
                       " gdbus wait --session --timeout 10 org.freedesktop.secrets");
    keyringPid_ = pidOn(keyring, 0);
}

}  // namespace Testing
