/*
 * Turns a failed file operation into one sentence, such as: Cannot open "a.txt": No such file or
 * directory. The operation picks the verb phrase, and the stored code supplies the reason when the
 * sentence is asked for.
 */
#include "Platform/Foundation/Files/FileError.hpp"

#include <cerrno>

namespace Foundation {
namespace {

const char* verb(FileError::Operation operation) {
    switch (operation) {
        case FileError::Operation::open:
            return "open";
        case FileError::Operation::read:
            return "read";
        case FileError::Operation::write:
            return "write";
        case FileError::Operation::createFolder:
            return "create the folder";
        case FileError::Operation::remove:
            return "remove";
        case FileError::Operation::readAttributes:
            return "read the attributes of";
    }
    // Reached only for a value outside the enumerators, since the switch returns for each of them.
    return "use";
}

}  // namespace

FileError::FileError(Operation operation, std::filesystem::path path, std::error_code code)
    : operation_(operation), path_(std::move(path)), code_(code) {}

FileError FileError::fromErrno(Operation operation, std::filesystem::path path) {
    // Reads errno at this moment, so call it before anything else can overwrite the value. The
    // generic category holds POSIX numbers, which lets isNoSuchFile() compare the code with
    // std::errc.
    return FileError(operation, std::move(path), std::error_code(errno, std::generic_category()));
}

std::string FileError::description() const {
    return std::string("Cannot ") + verb(operation_) + " \"" + path_.string() + "\": " + code_.message();
}

}  // namespace Foundation
