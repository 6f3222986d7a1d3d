#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Base/Export.hpp"

namespace CoreServices {

// MIME types by file extension: the system's table first, then a built-in one for the common types.
class PLATFORM_API MIMETypeRegistry {
public:
    static constexpr std::string_view systemTablePath = "/etc/mime.types";

    // Reads a table in the mime.types form ("type ext ext ..." per line, "#" comments); a missing file adds nothing.
    explicit MIMETypeRegistry(const std::filesystem::path& table);
    // The registry of the system's table, read once.
    static const MIMETypeRegistry& shared();

    // The type for an extension (without its dot, any case); none when neither table knows it.
    std::optional<std::string> mimeType(std::string_view filenameExtension) const;

private:
    std::map<std::string, std::string> types_;
};

// The shared registry's type for an extension.
PLATFORM_API std::optional<std::string> mimeType(std::string_view filenameExtension);

}  // namespace CoreServices
