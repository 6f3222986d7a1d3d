#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Platform/Base/Error.hpp"
#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"

namespace TevoKit {

// An error the identity service answers with: the JSON object {"type", "status", "code", "message"}, every
// key required with its own type; other keys are ignored.
class TEVOKIT_API OrvaneAPIError final : public Base::Error {
public:
    OrvaneAPIError(std::string type, std::int64_t status, std::int64_t code, std::string message)
        : type_(std::move(type)), status_(status), code_(code), message_(std::move(message)) {}

    const std::string& type() const { return type_; }
    std::int64_t status() const { return status_; }
    std::int64_t code() const { return code_; }
    const std::string& message() const { return message_; }

    std::string description() const override;
    bool operator==(const OrvaneAPIError& other) const {
        return type_ == other.type_ && status_ == other.status_ && code_ == other.code_ && message_ == other.message_;
    }

    void encode(Foundation::Encoder& encoder) const;
    static OrvaneAPIError decode(Foundation::Decoder& decoder);
    // The keys decode needs: a body without one of them is no error of this kind.
    static constexpr std::array<std::string_view, 4> requiredKeys{"type", "status", "code", "message"};

private:
    std::string type_;
    std::int64_t status_;
    std::int64_t code_;
    std::string message_;
};

}  // namespace TevoKit
