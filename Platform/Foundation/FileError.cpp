/*
 * Pairs a failed operation and its path with a system error code and renders them as one sentence,
 * such as Cannot open "/a/b": No such file or directory.
 */
#include "Platform/Foundation/FileError.hpp"

#include <cerrno>

namespace Foundation {

FileError::FileError(std::string operation, std::filesystem::path path, std::error_code code)
    : operation_(std::move(operation)), path_(std::move(path)), code_(code) {}

// Call it straight after the failing call, before another library call can overwrite errno.
FileError FileError::fromErrno(std::string operation, std::filesystem::path path) {
    return FileError(std::move(operation), std::move(path), std::error_code(errno, std::generic_category()));
}

std::string FileError::description() const {
    return "Cannot " + operation_ + " \"" + path_.string() + "\": " + code_.message();
}

}  // namespace Foundation
