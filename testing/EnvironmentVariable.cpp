#include "testing/EnvironmentVariable.hpp"

#include <cstdlib>

namespace Testing {

EnvironmentVariable::EnvironmentVariable(std::string name, const std::optional<std::string>& value)
    : name_(std::move(name)) {
    if (const char* previous = std::getenv(name_.c_str())) previous_ = previous;
    set(name_, value);
}

EnvironmentVariable::~EnvironmentVariable() {
    set(name_, previous_);
}

void EnvironmentVariable::set(const std::string& name, const std::optional<std::string>& value) {
    if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
    else
        ::unsetenv(name.c_str());
}

}  // namespace Testing
