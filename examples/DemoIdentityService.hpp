#pragma once

#include <memory>
#include <string>

#include "testing/IdentityService.hpp"

// The loopback identity service the example signs in to when no URL is given: one account with a text-message
// second factor, whose password is made afresh at each run.
struct DemoIdentityService {
    std::unique_ptr<Testing::IdentityService> service;
    std::string username;
    std::string password;

    static DemoIdentityService start();
};
