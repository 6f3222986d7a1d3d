#pragma once

#include <optional>
#include <string>
#include <vector>

// What the example host was asked to do on its command line.
struct ExampleOptions {
    std::optional<std::string> baseURL;   // the identity service; the loopback demo service when absent
    std::optional<std::string> username;  // asked for when absent
    bool signOut = false;
    bool verbose = false;  // log lines to standard error
    bool help = false;

    // Throws std::invalid_argument with a line for the user when an argument is not understood.
    static ExampleOptions parse(const std::vector<std::string>& arguments);
    static const char* usage();
};
