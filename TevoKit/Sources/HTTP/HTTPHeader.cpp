#include "TevoKit/Sources/HTTP/HTTPHeader.hpp"

#include "Platform/UIKit/Application/UIDevice.hpp"

namespace TevoKit {

HTTPHeader HTTPHeader::userAgent(const std::string& appName, const std::string& appVersion) {
    auto device = UIKit::UIDevice::current();
    return userAgent(appName + "HTTP/" + appVersion + " (" + device->model() + "; " + device->systemName() + " " +
                     device->systemVersion() + ")");
}

}  // namespace TevoKit
