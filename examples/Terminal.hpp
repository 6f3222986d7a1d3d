#pragma once

#include <optional>
#include <string>

// Questions to the person at the terminal.
namespace Terminal {

// A line read from standard input after the prompt; none at the end of the input. A hidden answer is not
// echoed when the input is a terminal.
std::optional<std::string> ask(const std::string& prompt, bool hidden = false);

}  // namespace Terminal
