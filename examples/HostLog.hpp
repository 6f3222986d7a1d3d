#pragma once

#include <filesystem>
#include <memory>

#include "TevoKit/Sources/Logging/Logger.hpp"

// The host's logger: the system log where a journal runs, else a log file in the host's data folder (its
// path printed once); standard error when verbose.
std::shared_ptr<TevoKit::Logger> makeHostLogger(bool verbose, const std::filesystem::path& dataFolder);
