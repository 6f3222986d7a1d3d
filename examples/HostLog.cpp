#include "examples/HostLog.hpp"

#include <unistd.h>

#include <fstream>
#include <iostream>
#include <mutex>

#include "TevoKit/Sources/Logging/LogDestination.hpp"
#include "TevoKit/Sources/Logging/LogMessage.hpp"

namespace {

bool journalRuns() {
    return access("/run/systemd/journal/socket", F_OK) == 0;
}

// Writes each entry as the system log would, one line each.
TevoKit::Logger::Destination lineDestination(std::shared_ptr<std::ostream> out) {
    auto mutex = std::make_shared<std::mutex>();
    return TevoKit::Logger::Destination(
        [out, mutex](const TevoKit::LogMessage& message, const TevoKit::LogMetadata& metadata) {
            std::lock_guard lock(*mutex);
            *out << TevoKit::LogDestination::entryText(message, metadata) << '\n';
        },
        [out, mutex] {
            std::lock_guard lock(*mutex);
            out->flush();
        });
}

}  // namespace

std::shared_ptr<TevoKit::Logger> makeHostLogger(bool verbose, const std::filesystem::path& dataFolder) {
    auto make = [](TevoKit::Logger::Destination destination) {
        return TevoKit::Logger::create(
            TevoKit::Logger::Configuration({std::move(destination)}, TevoKit::Logger::Level::info(), {}));
    };
    if (verbose) return make(lineDestination(std::shared_ptr<std::ostream>(&std::cerr, [](std::ostream*) {})));
    if (journalRuns()) return make(TevoKit::Logger::Destination::console());
    std::filesystem::create_directories(dataFolder);
    auto path = dataFolder / "example-host.log";
    auto file = std::make_shared<std::ofstream>(path, std::ios::app);
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::cout << "Log lines go to " << path.string() << std::endl;
    return make(lineDestination(file));
}
