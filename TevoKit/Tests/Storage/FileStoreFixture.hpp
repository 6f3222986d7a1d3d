#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "Platform/Foundation/Files/FileManager.hpp"
#include "TevoKit/Sources/Storage/StorageDirectory.hpp"
#include "testing/LogCapture.hpp"
#include "testing/TemporaryDirectory.hpp"

namespace StorageTests {

// A file store's world: a fresh base folder, the real file manager and a captured log.
class FileStoreFixture : public testing::Test {
protected:
    struct Logged {
        std::string level;     // the level's name
        std::string function;  // the log call's
        std::string text;      // shown

        bool operator==(const Logged&) const = default;
    };

    TevoKit::StorageDirectory directory() const {
        return TevoKit::StorageDirectory([base = base.path()](const Foundation::FileManager&) { return base; });
    }
    std::filesystem::path folder() const { return base.path() / "Store"; }

    std::vector<Logged> logged() const {
        std::vector<Logged> result;
        for (const auto& entry : log.entries()) {
            result.push_back(
                {entry.message.level.name, std::string(entry.metadata.function), entry.message.value.external()});
        }
        return result;
    }

    // A file last changed `age` ago, as a write that died with its process leaves it.
    std::filesystem::path leftover(const std::string& name, std::chrono::seconds age) const {
        auto path = folder() / name;
        std::filesystem::create_directories(folder());
        fileManager->write(Foundation::Data::fromString("part of a record"), path);
        std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - age);
        return path;
    }

    static std::filesystem::perms permissions(const std::filesystem::path& path) {
        return std::filesystem::status(path).permissions();
    }

    Testing::TemporaryDirectory base;
    Testing::LogCapture log;
    std::shared_ptr<Foundation::FileManager> fileManager = Foundation::FileManager::default_();
};

}  // namespace StorageTests
