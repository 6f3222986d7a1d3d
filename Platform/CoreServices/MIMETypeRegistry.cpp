/*
 * Answers MIME types from one map that the constructor fills and nothing changes afterwards. The
 * file's entries go in first and the built-in ones after them; as emplace keeps an existing key,
 * the order of the two steps sets which one wins.
 */
#include "Platform/CoreServices/MIMETypeRegistry.hpp"

#include <fstream>
#include <sstream>

#include "Platform/Base/ASCII.hpp"

namespace CoreServices {
namespace {

// Keys must be lower case here, because they are copied into the map as they stand and lookups are
// lowercased.
const std::map<std::string, std::string>& builtInTypes() {
    static const std::map<std::string, std::string> types = {
        {"gif", "image/gif"},  {"html", "text/html"},        {"htm", "text/html"},       {"jpeg", "image/jpeg"},
        {"jpg", "image/jpeg"}, {"json", "application/json"}, {"mp4", "video/mp4"},       {"pdf", "application/pdf"},
        {"png", "image/png"},  {"txt", "text/plain"},        {"xml", "application/xml"}, {"zip", "application/zip"},
    };
    return types;
}

}  // namespace

MIMETypeRegistry::MIMETypeRegistry(const std::filesystem::path& table) {
    std::ifstream file(table);
    std::string line;
    while (std::getline(file, line)) {
        // Without a "#", find gives npos and the whole line is kept. "text/html html HTM # web"
        // stores html and htm; a line with a type alone stores nothing.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string type, extension;
        if (!(words >> type)) continue;
        while (words >> extension) types_.emplace(Base::asciiLowercased(extension), type);  // the first line wins
    }
    for (const auto& [extension, type] : builtInTypes()) types_.emplace(extension, type);
}

const MIMETypeRegistry& MIMETypeRegistry::shared() {
    // Built on the first call, so later changes to the table go unseen by this process.
    static const MIMETypeRegistry registry{std::filesystem::path(systemTablePath)};
    return registry;
}

std::optional<std::string> MIMETypeRegistry::mimeType(std::string_view filenameExtension) const {
    auto found = types_.find(Base::asciiLowercased(filenameExtension));
    if (found == types_.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> mimeType(std::string_view filenameExtension) {
    return MIMETypeRegistry::shared().mimeType(filenameExtension);
}

}  // namespace CoreServices
