#pragma once

#include <string>

#include "Core/Sources/Core/Containers/Cloak.hpp"
#include "Platform/Base/Export.hpp"

namespace TevoKit {

// A destination in one of the web applications a signed-in user can be sent on to.
struct TEVOKIT_API ExternalWebAppRoute {
    // The web application; any text.
    struct Application : Core::Cloak<Application, std::string> {
        using Cloak::Cloak;

        static Application account() { return Application("account"); }
        static Application none() { return Application(""); }
    };

    Application application;
    std::string path;

    static ExternalWebAppRoute billing() { return {Application::account(), "billing"}; }
    static ExternalWebAppRoute help() { return {Application::none(), "help"}; }
    static ExternalWebAppRoute paymentMethods() { return {Application::account(), "payment-methods"}; }
    static ExternalWebAppRoute products() { return {Application::account(), "products"}; }
    static ExternalWebAppRoute security() { return {Application::account(), "security"}; }

    bool operator==(const ExternalWebAppRoute&) const = default;
};

}  // namespace TevoKit
