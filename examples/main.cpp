// The example host: signs a user in to the identity service from the command line and keeps the token record.
#include <iostream>
#include <stdexcept>

#include "Core/Core.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "SiltraKit/SiltraKit.hpp"
#include "TevoKit/TevoKit.hpp"
#include "examples/DemoIdentityService.hpp"
#include "examples/ExampleOptions.hpp"
#include "examples/SignInRoad.hpp"
#include "examples/Terminal.hpp"

using namespace TevoKit;

namespace {

// The person's answer, the fallback for an empty line, or a failure when neither is there.
std::string answer(const std::string& question, bool hidden, const std::optional<std::string>& fallback) {
    std::string prompt = question;
    if (fallback && hidden) prompt += "(Enter for the demo account's) ";
    if (fallback && !hidden && prompt.find('[') == std::string::npos) prompt += "[" + *fallback + "] ";
    auto line = Terminal::ask(prompt, hidden);
    if (line && !line->empty()) return *line;
    if (fallback) return *fallback;
    throw std::runtime_error("no answer given");
}

std::shared_ptr<Logger> makeLogger() {
    return Logger::create(Logger::Configuration({Logger::Destination::console()}, Logger::Level::info(), {}));
}

int run(const ExampleOptions& options) {
    auto logger = makeLogger();
    auto store = binaryStore(MemoryDataStore::create(), "Session", Foundation::FileManager::default_(),
                             StorageDirectory::support(), logger);
    if (auto kept = store->item<TokenBox>()) {
        std::cout << "Kept from an earlier run: the token record of " << kept->token.infotoken.value().username
                  << std::endl;
    }
    if (options.signOut) {
        store->removeAll<TokenBox>();
        std::cout << "State: signed out; the kept token record is removed" << std::endl;
        return 0;
    }

    std::optional<DemoIdentityService> demo;
    std::string baseURL;
    if (options.baseURL) {
        baseURL = *options.baseURL;
    } else {
        demo = DemoIdentityService::start();
        baseURL = demo->service->baseURL().absoluteString();
        std::cout << "Identity service: the loopback demo service at " << baseURL << " (account \"" << demo->username
                  << "\")" << std::endl;
    }
    auto url = Foundation::URL::create(baseURL);
    if (!url || !url->scheme()) throw std::invalid_argument("not a URL: " + baseURL);

    SignInRoad::Defaults defaults;
    if (demo) defaults = {demo->password, demo->service->code()};
    SignInRoad road(*url, logger, store, answer, defaults);
    std::string username = options.username
                               ? *options.username
                               : answer("Username: ", false, demo ? std::optional(demo->username) : std::nullopt);
    SSOToken token = road.signIn(username);
    std::cout << "Signed in as " << token.infotoken.value().username << " (shopper " << token.data.payload().shopperId
              << ")" << std::endl;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::cout << "Core " << Core::libraryVersion() << ", TevoKit " << TevoKit::libraryVersion() << ", SiltraKit "
              << SiltraKit::libraryVersion() << std::endl;
    try {
        auto options = ExampleOptions::parse({argv + 1, argv + argc});
        if (options.help) {
            std::cout << ExampleOptions::usage();
            return 0;
        }
        return run(options);
    } catch (const std::invalid_argument& error) {
        std::cerr << "example-host: " << error.what() << '\n' << ExampleOptions::usage();
        return 2;
    } catch (const Base::Error& error) {
        std::cerr << "example-host: " << error.description() << '\n';
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "example-host: " << error.what() << '\n';
        return 1;
    }
}
