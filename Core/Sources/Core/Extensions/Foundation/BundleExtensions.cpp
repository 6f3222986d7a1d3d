#include "Core/Sources/Core/Extensions/Foundation/BundleExtensions.hpp"

namespace Core {

namespace {

// A class of this library's own, so that its type information sits in this library.
class BundleToken {};

std::string infoText(const Foundation::Bundle& bundle, const char* key) {
    return bundle.infoString(key).value_or("");
}

}  // namespace

std::shared_ptr<Foundation::Bundle> tevokitBundle() {
    static const auto bundle = Foundation::Bundle::forClass<BundleToken>();
    return bundle;
}

std::string appName(const Foundation::Bundle& bundle) {
    return infoText(bundle, "CFBundleExecutable");
}
std::string version(const Foundation::Bundle& bundle) {
    return infoText(bundle, "CFBundleShortVersionString");
}
std::string build(const Foundation::Bundle& bundle) {
    return infoText(bundle, "CFBundleVersion");
}

}  // namespace Core
