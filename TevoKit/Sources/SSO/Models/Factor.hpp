#pragma once

#include <optional>
#include <string>

#include "Core/Sources/Core/Containers/Cloak.hpp"
#include "Core/Sources/Core/Containers/DateValue/DateValue.hpp"
#include "Core/Sources/Core/Containers/DateValue/ISO8601.hpp"
#include "Core/Sources/Core/Containers/Identifier.hpp"
#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"

namespace TevoKit {

// A registered second factor of an account, as the factor list gives it. Made only by decoding; the two dates
// are left out when absent. Two factors are equal when all eight fields are.
class TEVOKIT_API Factor {
public:
    // The kind of a factor: any text, compared exactly (case counts).
    struct Kind : Core::Cloak<Kind, std::string> {
        using Cloak::Cloak;

        static Kind password() { return Kind("k_pw"); }
        static Kind pin() { return Kind("k_pin"); }
        static Kind sms() { return Kind("p_sms"); }
        static Kind securityKey() { return Kind("p_u2f"); }
        static Kind authenticatorApp() { return Kind("p_auth"); }
        static Kind facebook() { return Kind("k_fb"); }
        // A contact verification's code.
        static Kind tac() { return Kind("k_tac"); }
    };
    using Date = Core::DateValue<Core::ISO8601<Core::FractionalSecondsNoTimeZone>>;

    const Core::Identifier<Factor>& id() const { return id_; }
    const Kind& type() const { return type_; }
    const std::string& name() const { return name_; }
    const std::string& displayName() const { return displayName_; }
    const std::string& status() const { return status_; }
    const std::optional<Date>& lastUsed() const { return lastUsed_; }
    bool default_() const { return isDefault_; }
    const std::optional<Date>& created() const { return created_; }

    bool operator==(const Factor&) const = default;

    void encode(Foundation::Encoder& encoder) const;
    static Factor decode(Foundation::Decoder& decoder);

private:
    Factor(Core::Identifier<Factor> id, Kind type, std::string name, std::string displayName, std::string status,
           std::optional<Date> lastUsed, bool isDefault, std::optional<Date> created)
        : id_(std::move(id)),
          type_(std::move(type)),
          name_(std::move(name)),
          displayName_(std::move(displayName)),
          status_(std::move(status)),
          lastUsed_(std::move(lastUsed)),
          isDefault_(isDefault),
          created_(std::move(created)) {}

    Core::Identifier<Factor> id_;
    Kind type_;
    std::string name_;
    std::string displayName_;
    std::string status_;
    std::optional<Date> lastUsed_;
    bool isDefault_;
    std::optional<Date> created_;
};

}  // namespace TevoKit
