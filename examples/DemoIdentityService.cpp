/*
 * Starts the demo identity service with two accounts that share one password, the first eight
 * characters of a new UUID.
 */
#include "examples/DemoIdentityService.hpp"

#include "Platform/Foundation/Values/UUID.hpp"

DemoIdentityService DemoIdentityService::start() {
    // The values follow the order of the struct's fields: service, username, password.
    DemoIdentityService demo{std::make_unique<Testing::IdentityService>(), "ada",
                             Foundation::UUID().uuidString().substr(0, 8)};
    demo.service->addAccount({
        .username = demo.username,
        .password = demo.password,
        .email = "ada@example.com",
        .firstname = "Ada",
        .shopperId = "1001",
        .factors =
            {{.id = "sms-1", .type = "p_sms", .name = "phone", .displayName = "Phone ending in 42", .isDefault = true}},
    });
    // Only the first account's name is handed back in demo.username, so this one has to be typed
    // at the prompt.
    demo.service->addAccount({
        .username = "grace",
        .password = demo.password,
        .email = "grace@example.com",
        .firstname = "Grace",
        .shopperId = "1002",
        .contacts = {{"mail-1", "g***@example.com"}, {"phone-1", "Phone ending in 07"}},
        .verificationRequired = true,
    });
    return demo;
}

void DemoIdentityService::accept(const std::string& jwt, const std::string& username) const {
    service->acceptToken(jwt, username);
}
