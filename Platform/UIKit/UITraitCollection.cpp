/*
 * Holds one trait collection for the whole process; reads return a copy under the mutex that
 * writes take, so none sees a half-written value.
 */
#include "Platform/UIKit/UITraitCollection.hpp"

#include <mutex>

namespace UIKit {
namespace {

std::mutex traitsMutex;
UITraitCollection currentTraits;  // guarded by traitsMutex

}  // namespace

UITraitCollection UITraitCollection::current() {
    std::lock_guard lock(traitsMutex);
    return currentTraits;
}

void UITraitCollection::setCurrent(const UITraitCollection& traits) {
    std::lock_guard lock(traitsMutex);
    currentTraits = traits;
}

}  // namespace UIKit
