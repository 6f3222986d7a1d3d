#pragma once

#include <string>

#include "Platform/Base/Export.hpp"

namespace TevoKit {

// Turns an interpolated value's text into its shown text (Logger::Message::Value::Modifier).
// Only the two presets exist.
class TEVOKIT_API LogModifier {
public:
    static const LogModifier& public_();   // shows the text as it is
    static const LogModifier& private_();  // shows "<private>"

    std::string modify(const std::string& text) const;

    bool operator==(const LogModifier&) const = default;

private:
    explicit LogModifier(bool hides) : hides_(hides) {}

    bool hides_;
};

}  // namespace TevoKit
