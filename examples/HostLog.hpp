#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "TevoKit/Sources/Logging/Logger.hpp"

// The host's logger: the system log where a journal runs, else a log file in the host's data folder (its
// path printed once); standard error when verbose.
std::shared_ptr<TevoKit::Logger> makeHostLogger(bool verbose, const std::filesystem::path& dataFolder);

// A log file in a folder only the user may open (0700), the file 0600: one line per entry, "<UTC time, ISO
// 8601> example-host[<pid>]: <entry>", line breaks within an entry written as "\n". Past maxBytes the file
// becomes <file>.1, replacing the older one, and a new file is begun.
TevoKit::Logger::Destination logFileDestination(const std::filesystem::path& file,
                                                std::uintmax_t maxBytes = 1024 * 1024);
