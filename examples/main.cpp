// The example host: shows what the libraries do from the command line.
#include <iostream>

#include "Core/Core.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/OS/OSLog.hpp"
#include "SiltraKit/SiltraKit.hpp"
#include "TevoKit/TevoKit.hpp"

namespace {

constexpr double delaySeconds = 0.2;

// The host owns the main thread: it runs the main queue until a delayed block stops it.
void runMainQueue() {
    auto log = OS::OSLog::create("com.orvane.example-host", "demo");
    std::cout << "Main queue: running; a block is due in " << delaySeconds << " s" << std::endl;
    Dispatch::DispatchQueue::main()->asyncAfter(Dispatch::DispatchTime::now() + delaySeconds, [log] {
        std::cout << "Main queue: the delayed block ran on the main thread (" << std::boolalpha
                  << Dispatch::isMainThread() << ") and writes a log entry:" << std::endl;
        OS::os_log(log, OS::OSLogType::default_, "The delayed block ran on the main queue");
        Dispatch::MainQueue::stop();
    });
    Dispatch::MainQueue::run();
    std::cout << "Main queue: stopped\n";
}

}  // namespace

int main() {
    std::cout << "Core " << Core::libraryVersion() << ", TevoKit " << TevoKit::libraryVersion() << ", SiltraKit "
              << SiltraKit::libraryVersion() << std::endl;
    runMainQueue();
    return 0;
}
