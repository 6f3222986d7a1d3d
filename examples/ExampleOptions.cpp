/*
 * Reads the command line from left to right into a set of options, where a repeated option keeps
 * its last value.
 */
#include "examples/ExampleOptions.hpp"

#include <stdexcept>

ExampleOptions ExampleOptions::parse(const std::vector<std::string>& arguments) {
    ExampleOptions options;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        // Takes the next argument as the option's value and moves index past it. For "--username
        // ada", index goes from 0 to 1 here and the loop then continues at 2. A value is taken as
        // it stands, even if it begins with dashes.
        auto value = [&]() -> std::string {
            if (index + 1 >= arguments.size()) throw std::invalid_argument(argument + " needs a value");
            return arguments[++index];
        };
        if (argument == "--base-url") {
            options.baseURL = value();
        } else if (argument == "--username") {
            options.username = value();
        } else if (argument == "--sign-out") {
            options.signOut = true;
        } else if (argument == "--verbose") {
            options.verbose = true;
        } else if (argument == "--help" || argument == "-h") {
            // Parsing goes on after this, so an unknown argument behind --help still throws.
            options.help = true;
        } else {
            throw std::invalid_argument("unknown argument: " + argument);
        }
    }
    return options;
}

const char* ExampleOptions::usage() {
    return "usage: example-host [--base-url URL] [--username NAME] [--sign-out] [--verbose]\n"
           "  Signs in to the identity service at URL, or to a loopback demo service when no URL is given,\n"
           "  and keeps the sign-in in the user's data folder; a kept sign-in is renewed at start.\n"
           "  --sign-out signs out and removes what was kept. --verbose writes the log to standard error.\n";
}
