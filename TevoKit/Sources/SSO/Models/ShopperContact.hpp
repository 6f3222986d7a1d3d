#pragma once

#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"

namespace TevoKit {

// A contact method of an account that a verification code can be sent to. Made only by decoding; both keys
// are required.
class TEVOKIT_API ShopperContact {
public:
    // What the challenge sends back to choose this contact.
    const std::string& id() const { return id_; }
    // The service's description of the contact method.
    const std::string& info() const { return info_; }

    bool operator==(const ShopperContact&) const = default;

    void encode(Foundation::Encoder& encoder) const {
        auto container = encoder.container();
        container.encode(id_, "contact_id");
        container.encode(info_, "contact_info");
    }
    static ShopperContact decode(Foundation::Decoder& decoder) {
        auto container = decoder.container();
        auto id = container.decode<std::string>("contact_id");
        return ShopperContact(std::move(id), container.decode<std::string>("contact_info"));
    }

private:
    ShopperContact(std::string id, std::string info) : id_(std::move(id)), info_(std::move(info)) {}

    std::string id_;
    std::string info_;
};

}  // namespace TevoKit
