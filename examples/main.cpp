// The example host: signs a user in to the identity service through the sign-in session, from the command
// line, and keeps the sign-in across runs.
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "Core/Core.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Foundation/Files/FileManager.hpp"
#include "Platform/Foundation/URLSession/URLSession.hpp"
#include "SiltraKit/SiltraKit.hpp"
#include "TevoKit/Sources/SSO/TokenBox.hpp"
#include "TevoKit/TevoKit.hpp"
#include "examples/DemoIdentityService.hpp"
#include "examples/ExampleHost.hpp"
#include "examples/ExampleOptions.hpp"
#include "examples/HostLog.hpp"
#include "examples/KeychainDataStore.hpp"
#include "testing/PassThroughShield.hpp"

using namespace TevoKit;

namespace {

constexpr const char* storeName = "Session";
constexpr const char* keychainService = "example-host";

// The token record is a secret: kept in the keychain, or, where no Secret Service answers, in a file only the
// user may read, said in one line.
std::shared_ptr<DataStore> tokenStore(const std::shared_ptr<Foundation::FileManager>& fileManager,
                                      const StorageDirectory& directory, const std::filesystem::path& folder,
                                      const std::shared_ptr<Logger>& logger) {
    if (KeychainDataStore::isAvailable())
        return KeychainDataStore::create(MemoryDataStore::create(), keychainService, logger);
    std::cout << "No Secret Service answers: the sign-in is kept in the file "
              << (folder / (std::string(Base::typeName<TokenBox>()) + ".plist")).string() << ", readable by you only"
              << std::endl;
    return binaryStore(MemoryDataStore::create(), storeName, fileManager, directory, logger);
}

// A store that keeps no sign-in leaves no file behind.
void removeEmptyRecord(DataStore& store, const std::filesystem::path& folder) {
    if (store.item<TokenBox>()) return;
    std::error_code ignored;
    std::filesystem::remove(folder / (std::string(Base::typeName<TokenBox>()) + ".plist"), ignored);
    std::filesystem::remove(folder, ignored);  // only when empty
}

int run(const ExampleOptions& options) {
    auto fileManager = Foundation::FileManager::default_();
    auto directory = StorageDirectory::support();
    auto storeFolder = directory.folder(*fileManager, storeName);
    auto logger = makeHostLogger(options.verbose, storeFolder.parent_path());
    auto store = tokenStore(fileManager, directory, storeFolder, logger);

    std::optional<DemoIdentityService> demo;
    std::optional<ExampleHost::Demo> demoAnswers;
    std::string baseURL;
    if (options.baseURL) {
        baseURL = *options.baseURL;
    } else if (options.signOut) {
        baseURL = ssoProduction().absoluteString();  // signing out asks no service
    } else {
        demo = DemoIdentityService::start();
        baseURL = demo->service->baseURL().absoluteString();
        demoAnswers = ExampleHost::Demo{demo->username, demo->password, demo->service->code()};
        if (auto kept = store->item<TokenBox>())
            demo->accept(kept->token.data.raw(), kept->token.infotoken.value().username);
        std::cout << "Identity service: the loopback demo service at " << baseURL << " (accounts \"ada\", \"grace\")"
                  << std::endl;
    }
    auto url = Foundation::URL::create(baseURL);
    if (!url || !url->scheme() || !url->host()) throw std::invalid_argument("not a URL: " + baseURL);

    auto session = OrvaneAuthentication::create({
        .http = URLSessionHTTP::create(Foundation::URLSession::create()),
        .url = *url,
        .dataStore = store,
        .logger = logger,
        .loggingConfig = HTTPLoggingConfig({}, {}, LogModifier::private_()),
        .dateFactory = [] { return Foundation::Date::now(); },
        .refreshStrategy = TokenRefreshStrategy::interval(logger, 15 * 60, TokenRefreshStrategy::Timestamp::iat),
        .globalBehaviours = APIBehavioursStrategy::all(),
        .shield = std::make_shared<Testing::PassThroughShield>(),  // the host protects nothing itself
        .userAgent = "example-host/" + TevoKit::libraryVersion(),
        .excluded2faMethods = {},
    });
    auto host = std::make_shared<ExampleHost>(*url, logger, demoAnswers, options.username);
    session->setDelegate(host);
    // The session, its steps and the host run on the main queue, which this thread runs until the host is done.
    Core::ExecutionContext::main().execute([&] { host->start(session, options.signOut); });
    Dispatch::MainQueue::run();
    logger->flush();
    removeEmptyRecord(*store, storeFolder);
    return host->exitCode();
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
