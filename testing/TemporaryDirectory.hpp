#pragma once

#include <filesystem>

namespace Testing {

// A fresh folder under the system's temporary directory, removed with everything in it on destruction. One
// made in a death test's process, which ends without destroying it, is removed when the test program ends.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace Testing
