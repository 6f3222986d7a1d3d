#pragma once

#include <functional>
#include <optional>
#include <string>
#include <thread>

// Asks the person one question at a time on a thread of its own, so the main queue keeps running, and hands
// the answer to the main queue. On a terminal a hidden answer is not echoed; otherwise one answer is read
// per line. An empty line takes the fallback, when there is one; a secret one (a password, a code) is not shown.
class Prompter {
public:
    // Called on the main queue with the answer, or none at the end of the input.
    using Answered = std::function<void(std::optional<std::string>)>;

    ~Prompter();

    enum class Kind { plain, code, password };

    void ask(std::string question, Kind kind, std::optional<std::string> fallback, Answered answered);

private:
    std::thread reader_;
};
