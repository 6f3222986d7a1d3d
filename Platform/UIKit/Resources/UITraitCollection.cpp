#include "Platform/UIKit/Resources/UITraitCollection.hpp"

#include "Platform/Base/Mutex.hpp"

namespace UIKit {
namespace {

Base::Mutex traitsMutex;
UITraitCollection currentTraits ORVANE_GUARDED_BY(traitsMutex);

}  // namespace

UITraitCollection UITraitCollection::current() {
    Base::MutexLock lock(traitsMutex);
    return currentTraits;
}

void UITraitCollection::setCurrent(const UITraitCollection& traits) {
    Base::MutexLock lock(traitsMutex);
    currentTraits = traits;
}

}  // namespace UIKit
