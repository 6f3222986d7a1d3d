/*
 * Runs the stored look on the switch after creation, Interface Builder preparation, layout and
 * each new assignment. One switch meets its look many times, so a configure function should set
 * values outright rather than add to what is there.
 */
#include "SiltraKit/Sources/Siltra/Switch/Switch.hpp"

#include "Platform/Foundation/Runtime/NSCoder.hpp"

namespace SiltraKit {

std::shared_ptr<Switch> Switch::create(UIKit::CGRect frame) {
    return finishCreating(new Switch(frame));
}

std::shared_ptr<Switch> Switch::create(const Foundation::NSCoder& coder) {
    if (coder.failsDecoding()) return nullptr;
    return finishCreating(new Switch(coder), coder);
}

void Switch::didCreate() {
    UISwitch::didCreate();
    applyConfiguraton();
}

void Switch::setConfiguraton(SwitchConfiguration configuraton) {
    configuraton_ = std::move(configuraton);
    applyConfiguraton();
}

void Switch::prepareForInterfaceBuilder() {
    UISwitch::prepareForInterfaceBuilder();
    applyConfiguraton();
}

void Switch::layoutSubviews() {
    UISwitch::layoutSubviews();
    applyConfiguraton();
}

void Switch::applyConfiguraton() {
    // A copy, so a look that assigns another look does not run on a destroyed function.
    auto configure = configuraton_.configure;
    // A look without a function changes nothing; calling an empty std::function would throw.
    if (configure) configure(*this);
}

}  // namespace SiltraKit
