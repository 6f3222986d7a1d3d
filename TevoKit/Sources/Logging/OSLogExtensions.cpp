#include "TevoKit/Sources/Logging/OSLogExtensions.hpp"

#include <cstdlib>
#include <optional>

#include "Core/Sources/Core/Extensions/Foundation/BundleExtensions.hpp"

namespace TevoKit {

namespace {

std::shared_ptr<OS::OSLog> makeTevokitLog() {
    auto bundle = Core::tevokitBundle();
    auto identifier = bundle ? bundle->bundleIdentifier() : std::nullopt;
    // A library installed without its resources is a packaging fault; nothing could name its entries.
    if (!identifier) std::abort();
    return OS::OSLog::create(*identifier, *identifier);
}

}  // namespace

const std::shared_ptr<OS::OSLog>& tevokitLog() {
    static const auto log = makeTevokitLog();
    return log;
}

}  // namespace TevoKit
