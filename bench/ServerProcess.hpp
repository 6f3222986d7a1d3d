#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Platform/Foundation/URL/URL.hpp"
#include "testing/HTTPTestServer.hpp"

namespace Bench {

// A loopback test server in a child process of its own, so that the CPU time this process counts, and an
// instruction count of it, are the client's alone. Make it before the first thread: the child is forked and
// goes on with a copy of this process, which it keeps only until its parent ends or closes the pipe.
class ServerProcess {
public:
    using Script = std::function<void(Testing::HTTPTestServer&)>;

    explicit ServerProcess(const Script& script) {
        int toChild[2];
        int toParent[2];
        if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(toParent, O_CLOEXEC) != 0) {
            throw std::runtime_error("no pipe for the server process");
        }
        child_ = ::fork();
        if (child_ < 0) throw std::runtime_error("no server process");
        if (child_ == 0) {
            ::close(toChild[1]);
            ::close(toParent[0]);
            serve(script, toChild[0], toParent[1]);
        }
        ::close(toChild[0]);
        ::close(toParent[1]);
        stop_ = toChild[1];
        int port = 0;
        bool told = ::read(toParent[0], &port, sizeof port) == static_cast<ssize_t>(sizeof port);
        ::close(toParent[0]);
        if (!told) throw std::runtime_error("the server process did not start");
        port_ = port;
    }
    ~ServerProcess() {
        ::close(stop_);
        ::waitpid(child_, nullptr, 0);
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // "http://127.0.0.1:<port>" with a path and query such as "/bench".
    Foundation::URL url(std::string_view pathAndQuery) const {
        auto made = Foundation::URL::create("http://127.0.0.1:" + std::to_string(port_) + std::string(pathAndQuery));
        if (!made) throw std::invalid_argument("not a URL");
        return *made;
    }

private:
    [[noreturn]] static void serve(const Script& script, int stop, int tell) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        {
            Testing::HTTPTestServer server;
            script(server);
            int port = server.port();
            if (::write(tell, &port, sizeof port) != static_cast<ssize_t>(sizeof port)) std::_Exit(1);
            char nothing;
            while (::read(stop, &nothing, 1) > 0) {
            }
        }
        std::_Exit(0);
    }

    pid_t child_ = -1;
    int stop_ = -1;
    int port_ = 0;
};

}  // namespace Bench
