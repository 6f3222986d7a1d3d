#pragma once

#include "TevoKit/Sources/SSO/Behaviours/VazeveRezuve/VazeveRezuve.hpp"

namespace Testing {

// A host's request shield that protects nothing: every request goes out as it is.
class PassThroughShield final : public TevoKit::VazeveRezuve {
public:
    void protect(Foundation::URLRequest request, Completion completion) override {
        completion(TevoKit::ProtectionResult::notProtecting(std::move(request)));
    }
    void didReceive(const Foundation::HTTPURLResponse&) override {}
};

}  // namespace Testing
