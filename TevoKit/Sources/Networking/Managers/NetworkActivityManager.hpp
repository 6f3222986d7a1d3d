#pragma once

#include <memory>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Application/UIApplication.hpp"

namespace TevoKit {

// What shows the host that requests are under way: the application's network-activity indicator, or a
// host's own.
class TEVOKIT_API NetworkActivityManager {
public:
    virtual ~NetworkActivityManager();

    // True while at least one counted request is under way.
    virtual void setNetworkActivityIndicatorVisible(bool visible) = 0;

    // The application object's indicator.
    static std::shared_ptr<NetworkActivityManager> application(
        std::shared_ptr<UIKit::UIApplication> application = UIKit::UIApplication::shared());
};

}  // namespace TevoKit
