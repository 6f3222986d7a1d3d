#include "Core/Sources/Core/Extensions/UIKit/UIDeviceExtensions.hpp"

#include <map>
#include <string_view>

namespace Core {

namespace {

using Table = std::map<std::string_view, std::string_view>;

const Table& phones() {
    static const Table table{
        {"iPhone3,1", "4"},  {"iPhone3,2", "4"},   {"iPhone3,3", "4"},      {"iPhone4,1", "4s"},  {"iPhone5,1", "5"},
        {"iPhone5,2", "5"},  {"iPhone5,3", "5"},   {"iPhone5,4", "5"},      {"iPhone6,1", "5s"},  {"iPhone6,2", "5s"},
        {"iPhone7,1", "6+"}, {"iPhone7,2", "6"},   {"iPhone8,1", "6s"},     {"iPhone8,2", "6s+"}, {"iPhone8,4", "SE"},
        {"iPhone9,1", "7"},  {"iPhone9,2", "7+"},  {"iPhone10,1", "8"},     {"iPhone10,2", "8+"}, {"iPhone10,3", "X"},
        {"iPhone10,6", "X"}, {"iPhone11,2", "XS"}, {"iPhone11,6", "XSMax"}, {"iPhone11,8", "XR"},
    };
    return table;
}

const Table& tablets() {
    static const Table table{
        {"iPad2,1", "iPad 2"},      {"iPad2,2", "iPad 2"},      {"iPad2,3", "iPad 2"},      {"iPad2,4", "iPad 2"},
        {"iPad2,5", "iPad Mini"},   {"iPad2,6", "iPad Mini"},   {"iPad2,7", "iPad Mini"},   {"iPad3,1", "iPad 3"},
        {"iPad3,2", "iPad 3"},      {"iPad3,3", "iPad 3"},      {"iPad3,4", "iPad 4"},      {"iPad3,5", "iPad 4"},
        {"iPad3,6", "iPad 4"},      {"iPad4,1", "iPad Air"},    {"iPad4,2", "iPad Air"},    {"iPad4,3", "iPad Air"},
        {"iPad4,4", "iPad Mini 2"}, {"iPad4,5", "iPad Mini 2"}, {"iPad4,6", "iPad Mini 2"}, {"iPad4,7", "iPad Mini 3"},
        {"iPad4,8", "iPad Mini 3"}, {"iPad4,9", "iPad Mini 3"}, {"iPad5,1", "iPad Mini 4"}, {"iPad5,2", "iPad Mini 4"},
        {"iPad5,3", "iPad Air 2"},  {"iPad5,4", "iPad Air 2"},  {"iPad6,7", "iPad Pro"},    {"iPad6,8", "iPad Pro"},
    };
    return table;
}

}  // namespace

std::string modelDescription(const UIKit::UIDevice& device) {
    auto identifier = device.hardwareIdentifier();
    for (const auto* table : {&phones(), &tablets()}) {
        if (auto found = table->find(identifier); found != table->end()) return std::string(found->second);
    }
    if (identifier == "AppleTV5,3") return "Apple TV";
    if (identifier == "i386" || identifier == "x86_64") return "Simulator";
    return identifier;
}

}  // namespace Core
