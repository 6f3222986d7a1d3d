/*
 * Finds the bundle through a marker class defined here, once, on the first call.
 */
#include "SiltraKit/Sources/Siltra/Bundle+Siltra.hpp"

namespace SiltraKit {
namespace {

class BundleToken {};

}  // namespace

const std::shared_ptr<Foundation::Bundle>& siltraBundle() {
    static const auto bundle = Foundation::Bundle::forClass<BundleToken>();
    return bundle;
}

}  // namespace SiltraKit
