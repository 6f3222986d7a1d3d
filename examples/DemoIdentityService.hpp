#pragma once

#include <memory>
#include <optional>
#include <string>

#include "testing/IdentityService.hpp"

// The loopback identity service the example signs in to when no URL is given, with a password made afresh at
// each run: "ada" asks for a text message's code, "grace" for a code sent to one of her contacts.
struct DemoIdentityService {
    std::unique_ptr<Testing::IdentityService> service;
    std::string username;
    std::string password;

    static DemoIdentityService start();
    // A token kept from an earlier run is one this service accepts.
    void accept(const std::string& jwt, const std::string& username) const;
};
