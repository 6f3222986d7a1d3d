#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>

#include "Platform/Foundation/Files/FileError.hpp"
#include "Platform/Foundation/Files/FileManager.hpp"
#include "testing/EnvironmentVariable.hpp"
#include "testing/TemporaryDirectory.hpp"

namespace {

namespace fs = std::filesystem;
using Foundation::Data;
using Foundation::FileError;
using Foundation::FileManager;

unsigned mode(const fs::path& path) {
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0) return 0;
    return info.st_mode & 07777;
}

std::vector<fs::path> entries(const fs::path& folder) {
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

template <class Body>
FileError thrownFileError(Body&& body) {
    try {
        body();
    } catch (const FileError& error) {
        return error;
    }
    ADD_FAILURE() << "no FileError thrown";
    return FileError(FileError::Operation::open, "", {});
}

class FileManagerTest : public testing::Test {
protected:
    Testing::TemporaryDirectory folder;
    std::shared_ptr<FileManager> files = FileManager::default_();
};

TEST_F(FileManagerTest, applicationSupportIsTheExecutablesFolderUnderTheDataHome) {
    auto support = [&] {
        return files->urls(Foundation::SearchPathDirectory::applicationSupportDirectory,
                           Foundation::SearchPathDomainMask::userDomainMask);
    };
    Testing::EnvironmentVariable home("HOME", folder.path().string());
    {
        Testing::EnvironmentVariable data("XDG_DATA_HOME", (folder.path() / "data").string());
        EXPECT_EQ(support(), std::vector<fs::path>{folder.path() / "data" / "PlatformTests"});
    }
    for (const auto& ignored :
         {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("relative/data")}) {
        Testing::EnvironmentVariable data("XDG_DATA_HOME", ignored);
        EXPECT_EQ(support(), std::vector<fs::path>{folder.path() / ".local" / "share" / "PlatformTests"});
    }
    Testing::EnvironmentVariable noData("XDG_DATA_HOME", std::nullopt);
    Testing::EnvironmentVariable noHome("HOME", std::nullopt);
    EXPECT_TRUE(support().empty());
}

TEST_F(FileManagerTest, groupContainersSitBesideTheApplicationsFolder) {
    Testing::EnvironmentVariable data("XDG_DATA_HOME", folder.path().string());
    EXPECT_EQ(files->containerURL("group.com.orvane.shared"), folder.path() / "group.com.orvane.shared");
    for (const auto& refused : {"", ".", "..", "../group", "group/sub", "/group", "group..x"}) {
        EXPECT_EQ(files->containerURL(refused), std::nullopt) << refused;
    }
}

TEST_F(FileManagerTest, createsFoldersPrivateToTheUserWithTheirParents) {
    auto store = folder.path() / "data" / "PlatformTests" / "Store";
    files->createDirectory(store, true);
    EXPECT_EQ(mode(folder.path() / "data"), 0700u);
    EXPECT_EQ(mode(folder.path() / "data" / "PlatformTests"), 0700u);
    EXPECT_EQ(mode(store), 0700u);
    files->createDirectory(store, true);  // an existing folder is accepted
    files->createDirectory(folder.path() / "shared", false, fs::perms(0750));
    EXPECT_EQ(mode(folder.path() / "shared"), 0750u);
}

TEST_F(FileManagerTest, withoutIntermediatesNeedsTheParentAndANewName) {
    EXPECT_TRUE(thrownFileError([&] { files->createDirectory(folder.path() / "a" / "b", false); }).isNoSuchFile());
    EXPECT_EQ(thrownFileError([&] { files->createDirectory(folder.path(), false); }).code(), std::errc::file_exists);
    std::ofstream(folder.path() / "file") << "x";
    thrownFileError([&] { files->createDirectory(folder.path() / "file" / "sub", true); });
}

TEST_F(FileManagerTest, tellsFilesFromFolders) {
    std::ofstream(folder.path() / "file") << "x";
    bool isDirectory = true;
    EXPECT_TRUE(files->fileExists(folder.path() / "file", &isDirectory));
    EXPECT_FALSE(isDirectory);
    EXPECT_TRUE(files->fileExists(folder.path(), &isDirectory));
    EXPECT_TRUE(isDirectory);
    EXPECT_FALSE(files->fileExists(folder.path() / "missing", &isDirectory));
    EXPECT_FALSE(isDirectory);
}

TEST_F(FileManagerTest, removesFilesAndWholeFolders) {
    auto store = folder.path() / "Store";
    files->createDirectory(store / "sub", true);
    std::ofstream(store / "sub" / "Setting.key.plist") << "x";
    std::ofstream(folder.path() / "file") << "x";
    files->removeItem(folder.path() / "file");
    files->removeItem(store);
    EXPECT_TRUE(entries(folder.path()).empty());
    auto error = thrownFileError([&] { files->removeItem(store); });
    EXPECT_TRUE(error.isNoSuchFile());
    EXPECT_EQ(error.path(), store);
}

TEST_F(FileManagerTest, attributesGiveTheSizeAndThrowForAMissingItem) {
    std::ofstream(folder.path() / "five") << "12345";
    auto attributes = files->attributesOfItem(folder.path() / "five");
    EXPECT_EQ(attributes.size, 5u);
    EXPECT_EQ(attributes.type, Foundation::FileType::regular);
    EXPECT_EQ(files->attributesOfItem(folder.path()).type, Foundation::FileType::directory);
    auto error = thrownFileError([&] { files->attributesOfItem(folder.path() / "missing"); });
    EXPECT_TRUE(error.isNoSuchFile());
    EXPECT_NE(error.description().find("missing"), std::string::npos);
}

TEST_F(FileManagerTest, writesAndReadsContents) {
    auto path = folder.path() / "Setting.key.plist";
    files->write(Data::fromString("first, longer"), path);
    files->write(Data::fromString("second"), path);
    EXPECT_EQ(files->contents(path), Data::fromString("second"));
    EXPECT_EQ(mode(path), 0600u);
    EXPECT_TRUE(thrownFileError([&] { files->contents(folder.path() / "missing"); }).isNoSuchFile());
}

TEST_F(FileManagerTest, atomicReplaceLeavesAPrivateFileAndNoTemporaryOne) {
    auto path = folder.path() / "TokenBox.plist";
    std::ofstream(path) << "old";
    ::chmod(path.c_str(), 0644);
    files->write(Data::fromString("new"), path, FileManager::WritingOptions::atomic);
    EXPECT_EQ(files->contents(path), Data::fromString("new"));
    EXPECT_EQ(mode(path), 0600u);
    EXPECT_EQ(entries(folder.path()), std::vector<fs::path>{"TokenBox.plist"});
}

TEST_F(FileManagerTest, atomicReplaceIntoAMissingFolderThrows) {
    auto error = thrownFileError([&] {
        files->write(Data::fromString("new"), folder.path() / "missing" / "TokenBox.plist",
                     FileManager::WritingOptions::atomic);
    });
    EXPECT_TRUE(error.isNoSuchFile());
    EXPECT_TRUE(entries(folder.path()).empty());
}

TEST_F(FileManagerTest, removesOnlyTheStaleLeftoversOfAtomicWritesOfAcceptedNames) {
    struct Case {
        std::string name;
        std::chrono::seconds age;
        bool removed;
    };
    using namespace std::chrono_literals;
    const Case cases[] = {
        {".TokenBox.plist.a1B2c3", 120s, true},  {".TokenBox.plist.Zz9yY8", 61s, true},
        {".TokenBox.plist.d4E5f6", 30s, false},  // a write may still be under way
        {"TokenBox.plist", 120s, false},         {".TokenBox.plist.a1B2c", 120s, false},
        {".TokenBox.plist.a1B2c!", 120s, false}, {".notes.txt.a1B2c3", 120s, false},
        {".plist.a1B2c3", 120s, false},
    };
    for (const auto& c : cases) {
        auto path = folder.path() / c.name;
        std::ofstream(path) << "part";
        fs::last_write_time(path, fs::file_time_type::clock::now() - c.age);
    }
    fs::create_directory(folder.path() / ".Folder.plist.a1B2c3");
    fs::last_write_time(folder.path() / ".Folder.plist.a1B2c3", fs::file_time_type::clock::now() - 120s);

    files->removeAtomicWriteLeftovers(
        folder.path(), [](std::string_view name) { return name.ends_with(".plist"); }, 60);

    for (const auto& c : cases) EXPECT_EQ(fs::exists(folder.path() / c.name), !c.removed) << c.name;
    EXPECT_TRUE(fs::is_directory(folder.path() / ".Folder.plist.a1B2c3"));
    files->removeAtomicWriteLeftovers(
        folder.path() / "missing", [](std::string_view) { return true; }, 60);
}

TEST_F(FileManagerTest, temporaryDirectoryIsAFolder) {
    bool isDirectory = false;
    EXPECT_TRUE(files->fileExists(files->temporaryDirectory(), &isDirectory));
    EXPECT_TRUE(isDirectory);
}

}  // namespace
