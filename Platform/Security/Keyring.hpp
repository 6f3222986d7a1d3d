#pragma once

#include <array>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Base/Error.hpp"
#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Security/OSStatus.hpp"

namespace Security {

// The attributes of every item of our schema.
namespace KeyringAttribute {
inline constexpr const char* itemClass = "class";
inline constexpr const char* service = "service";
inline constexpr const char* account = "account";
inline constexpr const char* accessGroup = "accessGroup";
inline constexpr const char* accessible = "accessible";
inline constexpr std::array<const char*, 5> all = {itemClass, service, account, accessGroup, accessible};
}  // namespace KeyringAttribute

// A keyring call that failed; only the status is kept, never what the call carried.
class PLATFORM_API KeyringFailure final : public Base::Error {
public:
    explicit KeyringFailure(OSStatus status) : status(status) {}
    std::string description() const override;

    OSStatus status;
};

// The items of our own schema in the default collection of the Secret Service, over libsecret's synchronous
// calls. Nothing here unlocks or prompts: without a display a prompt never answers, so a locked keyring fails.
// Every member throws KeyringFailure.
class Keyring {
public:
    using Attributes = std::map<std::string, std::string>;

    struct Item {
        Attributes attributes;
        std::string label;
        std::optional<Foundation::Data> secret;  // present when loaded
        std::shared_ptr<void> handle;            // the service's item
    };

    // Each call to the service, opening included, gives up once it has taken the timeout, so that a service that
    // stopped answering fails the caller instead of holding it for D-Bus's own long timeouts.
    static Keyring defaultCollection(std::chrono::milliseconds timeout);
    // Drops the process's connection to the service, so that the next keyring connects afresh: after the
    // service restarted, the old one only fails.
    static void disconnect();

    // Items whose attributes hold every one given.
    std::vector<Item> search(const Attributes& attributes, bool loadSecrets) const;
    void create(const Attributes& attributes, const std::string& label, const Foundation::Data& secret) const;
    void setSecret(const Item& item, const Foundation::Data& secret) const;
    void setLabel(const Item& item, const std::string& label) const;
    void setAttributes(const Item& item, const Attributes& attributes) const;
    void remove(const Item& item) const;

private:
    struct Connection;
    explicit Keyring(std::shared_ptr<Connection> connection) : connection_(std::move(connection)) {}

    std::shared_ptr<Connection> connection_;
};

}  // namespace Security
