#include "testing/TemporaryDirectory.hpp"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace Testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* prefix = "orvane-test-";

// Whether this process is a death test's, started by the test program it runs: such a process ends without
// destroying its fixture, so its folders are left for that program to remove.
bool isDeathTestProcess() {
    std::error_code own, parent;
    auto self = fs::read_symlink("/proc/self/exe", own);
    auto starter = fs::read_symlink("/proc/" + std::to_string(::getppid()) + "/exe", parent);
    return !own && !parent && self == starter;
}

// The folders of the process named, as their names start.
std::string namePrefix(pid_t owner) {
    return prefix + std::to_string(owner) + "-";
}

// Removes, as the test program ends normally, the folders its death tests' processes left.
struct LeftoverSweep {
    ~LeftoverSweep() {
        std::error_code error;
        auto mine = namePrefix(::getpid());
        for (fs::directory_iterator entry(fs::temp_directory_path(error), error), end; !error && entry != end;
             entry.increment(error)) {
            std::error_code ignored;
            if (entry->path().filename().string().starts_with(mine)) fs::remove_all(entry->path(), ignored);
        }
    }
} sweep;

}  // namespace

TemporaryDirectory::TemporaryDirectory() {
    auto owner = isDeathTestProcess() ? ::getppid() : ::getpid();
    std::string pattern = (fs::temp_directory_path() / (namePrefix(owner) + "XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary directory");
    path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace Testing
