// The example host: shows what the libraries do from the command line.
#include <iostream>

#include "Core/Core.hpp"
#include "SiltraKit/SiltraKit.hpp"
#include "TevoKit/TevoKit.hpp"

int main() {
    std::cout << "Core " << Core::libraryVersion() << ", TevoKit " << TevoKit::libraryVersion() << ", SiltraKit "
              << SiltraKit::libraryVersion() << "\n";
    return 0;
}
