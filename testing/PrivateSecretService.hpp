#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "testing/EnvironmentVariable.hpp"
#include "testing/TemporaryDirectory.hpp"

namespace Testing {

// A D-Bus session bus of its own with an unlocked Secret Service daemon on it, for a test that stops and starts
// the daemon without disturbing the tests that share the run's daemon. Only for a process that has not talked
// to a bus yet (a death test's), since a process keeps the session bus it first connected to. The daemon's
// keyring stays in a temporary folder; both daemons stop on destruction.
class PrivateSecretService {
public:
    PrivateSecretService();
    ~PrivateSecretService();
    PrivateSecretService(const PrivateSecretService&) = delete;
    PrivateSecretService& operator=(const PrivateSecretService&) = delete;

    // Stops the Secret Service daemon, waits until it has gone, and starts a new one on the same keyring.
    void restartKeyring();

private:
    void startKeyring();

    TemporaryDirectory folder_;
    pid_t busPid_ = 0;
    pid_t keyringPid_ = 0;
    std::optional<EnvironmentVariable> bus_;
};

}  // namespace Testing
