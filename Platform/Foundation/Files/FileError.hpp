#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "Platform/Base/Error.hpp"
#include "Platform/Base/Export.hpp"

namespace Foundation {

// A file-system operation that failed: what was tried, on which path, and the system's reason.
class PLATFORM_API FileError final : public Base::Error {
public:
    enum class Operation { open, read, write, createFolder, remove, readAttributes };

    FileError(Operation operation, std::filesystem::path path, std::error_code code);
    // From the errno value of the call that just failed.
    static FileError fromErrno(Operation operation, std::filesystem::path path);

    Operation operation() const { return operation_; }
    const std::filesystem::path& path() const { return path_; }
    std::error_code code() const { return code_; }
    bool isNoSuchFile() const { return code_ == std::errc::no_such_file_or_directory; }

    std::string description() const override;

private:
    Operation operation_;
    std::filesystem::path path_;
    std::error_code code_;
};

}  // namespace Foundation
