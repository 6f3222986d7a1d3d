#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "Platform/Base/Error.hpp"
#include "Platform/Base/Export.hpp"
#include "Platform/Base/TypeName.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"
#include "Platform/Foundation/Files/Bundle.hpp"

namespace Core {

// The package's identifier and version, read from the "PackageMetadata" property list of this library.
struct CORE_API PackageMetadata {
    struct CORE_API Version {
        std::uint64_t major = 0;
        std::uint64_t minor = 0;
        std::uint64_t patch = 0;

        // "1.2.3"
        std::string description() const;
        bool operator==(const Version&) const = default;
        CODABLE(Version, major, minor, patch)
    };

    class CORE_API Error final : public Base::Error {
    public:
        enum class Kind { fileNotFound };

        static Error fileNotFound() { return Error(Kind::fileNotFound); }
        Kind kind() const { return kind_; }
        std::string description() const override;
        bool operator==(const Error& other) const { return kind_ == other.kind_; }

    private:
        explicit Error(Kind kind) : kind_(kind) {}
        Kind kind_;
    };

    std::string id;
    Version version;

    // Read once per process on first use; unknown when it cannot be read.
    static PackageMetadata tevokit();
    static PackageMetadata unknown();
    // Reads the resource of a bundle; on any failure writes one line naming the error to out and gives unknown.
    static PackageMetadata read(const Foundation::Bundle& bundle, std::ostream& out);

    bool operator==(const PackageMetadata&) const = default;
    CODABLE(PackageMetadata, id, version)
};

}  // namespace Core

// Names the resource file and the line written when it cannot be read.
BASE_TYPE_NAME(Core::PackageMetadata, "PackageMetadata");

template <>
struct std::hash<Core::PackageMetadata::Error> {
    std::size_t operator()(const Core::PackageMetadata::Error& error) const noexcept {
        return std::hash<int>{}(static_cast<int>(error.kind()));
    }
};
