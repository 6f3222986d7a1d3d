#pragma once

#include <vector>

#include "TevoKit/Sources/Logging/LogAttributeKey.hpp"
#include "TevoKit/Sources/Logging/LogDestination.hpp"
#include "TevoKit/Sources/Logging/LogLevel.hpp"

namespace TevoKit {

// What a logger is built from (Logger::Configuration): destinations in the order they receive each
// message, the lowest level that is written, and the attributes every message starts from.
struct LoggerConfiguration {
    std::vector<LogDestination> destinations;
    LogLevel minimumLevel;
    LogAttributes attributes;

    LoggerConfiguration(std::vector<LogDestination> destinations, LogLevel minimumLevel, LogAttributes attributes)
        : destinations(std::move(destinations)),
          minimumLevel(std::move(minimumLevel)),
          attributes(std::move(attributes)) {}
};

}  // namespace TevoKit
