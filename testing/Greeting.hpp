#pragma once

#include <string>

#include "Platform/Foundation/Coding/Codable.hpp"
#include "testing/RequestOperation.hpp"

namespace Testing {

// A small JSON answer, {"text": "..."}, and an operation that decodes it.
struct Greeting {
    std::string text;
    CODABLE(Greeting, text)
};
using GreetingOperation = RequestOperation<Greeting>;

}  // namespace Testing
