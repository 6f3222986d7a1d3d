#include "Core/Sources/Core/PackageMetadata.hpp"

#include <iostream>

#include "Core/Sources/Core/Extensions/Foundation/BundleExtensions.hpp"
#include "Platform/Foundation/Coding/PropertyListDecoder.hpp"
#include "Platform/Foundation/Files/FileManager.hpp"

namespace Core {

std::string PackageMetadata::Version::description() const {
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
}

std::string PackageMetadata::Error::description() const {
    return "fileNotFound";
}

PackageMetadata PackageMetadata::unknown() {
    return PackageMetadata{"unknown", Version{0, 0, 0}};
}

PackageMetadata PackageMetadata::read(const Foundation::Bundle& bundle, std::ostream& out) {
    try {
        auto path = bundle.path(Base::typeName<PackageMetadata>(), "plist");
        if (!path) throw Error::fileNotFound();
        auto data = Foundation::FileManager::default_()->contents(*path);
        return Foundation::PropertyListDecoder().decode<PackageMetadata>(data);
    } catch (const Base::Error& error) {
        out << "Unable to read " << Base::typeName<PackageMetadata>() << " from disk, error: " << error.description()
            << "\n"
            << std::flush;
        return unknown();
    }
}

PackageMetadata PackageMetadata::tevokit() {
    static const PackageMetadata metadata = read(*tevokitBundle(), std::cout);
    return metadata;
}

}  // namespace Core
