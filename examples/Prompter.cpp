/*
 * A blocking read runs on one joinable thread, and both a new question and destruction wait for
 * the previous read to end.
 */
#include "examples/Prompter.hpp"

#include "Core/Sources/Core/ExecutionContext.hpp"
#include "examples/Terminal.hpp"

Prompter::~Prompter() {
    // Destroying a joinable std::thread terminates the process.
    if (reader_.joinable()) reader_.join();
}

void Prompter::ask(std::string question, Kind kind, std::optional<std::string> fallback, Answered answered) {
    if (reader_.joinable()) reader_.join();
    if (fallback) question += kind == Kind::plain ? "[" + *fallback + "] " : "(Enter for the demo's) ";
    bool hidden = kind == Kind::password;
    reader_ = std::thread(
        [question = std::move(question), hidden, fallback = std::move(fallback), answered = std::move(answered)] {
            auto line = Terminal::ask(question, hidden);
            // End of input stays none here; just an empty line becomes the fallback.
            if (line && line->empty() && fallback) line = fallback;
            Core::ExecutionContext::main().execute([answered, line] { answered(line); });
        });
}
