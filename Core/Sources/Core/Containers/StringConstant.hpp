#pragma once

#include <ostream>
#include <string>

namespace Core {

// A named text that reads as its value wherever it is put into text.
class StringConstant {
public:
    explicit StringConstant(std::string value) : value_(std::move(value)) {}

    const std::string& value() const { return value_; }

    friend std::string operator+(std::string text, const StringConstant& constant) { return text + constant.value_; }
    friend std::string operator+(const StringConstant& constant, const std::string& text) {
        return constant.value_ + text;
    }
    friend std::ostream& operator<<(std::ostream& out, const StringConstant& constant) {
        return out << constant.value_;
    }

private:
    std::string value_;
};

}  // namespace Core
