#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>

#include "Platform/Foundation/Files/Bundle.hpp"
#include "testing/TemporaryDirectory.hpp"

namespace SiltraKitTesting {

// A bundle in a fresh temporary folder, filled file by file.
class FixtureBundle {
public:
    FixtureBundle& file(const std::filesystem::path& name, std::string_view content) {
        auto path = folder_.path() / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
        return *this;
    }
    // Made on first use, after the files are written.
    const std::shared_ptr<Foundation::Bundle>& bundle() {
        if (!bundle_) bundle_ = Foundation::Bundle::atPath(folder_.path());
        return bundle_;
    }
    const std::filesystem::path& path() const { return folder_.path(); }

private:
    Testing::TemporaryDirectory folder_;
    std::shared_ptr<Foundation::Bundle> bundle_;
};

// An XML property list of a dictionary whose entries are given as XML.
inline std::string plist(std::string_view dictionaryContent) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" +
           std::string(dictionaryContent) + "</dict></plist>\n";
}

}  // namespace SiltraKitTesting
