/*
 * Describes the machine from a utsname record that one process-wide, replaceable source supplies.
 * The record is fetched again each time a property is read and nothing is cached, so a newly set
 * source shows in the next read.
 */
#include "Platform/UIKit/Application/UIDevice.hpp"

#include <cstring>

#include "Platform/Base/FatalError.hpp"

namespace UIKit {

namespace {

utsname systemIdentification() {
    utsname record{};
    if (uname(&record) != 0) Base::fatalError("uname() failed");
    return record;
}

UIDevice::IdentificationSource& identificationSource() {
    static UIDevice::IdentificationSource source = systemIdentification;
    return source;
}

// The fields are fixed-size arrays that need not hold a zero byte when full.
template <std::size_t N>
std::string field(const char (&text)[N]) {
    // strnlen never looks past the array, so a full field gives all N characters and a shorter one
    // stops at its zero byte.
    return std::string(text, strnlen(text, N));
}

}  // namespace

std::shared_ptr<UIDevice> UIDevice::current() {
    static const auto device = std::shared_ptr<UIDevice>(new UIDevice());
    return device;
}

UIDevice::~UIDevice() = default;

std::string UIDevice::model() const {
    return systemName();
}

std::string UIDevice::systemName() const {
    return field(identificationSource()().sysname);
}

std::string UIDevice::systemVersion() const {
    return field(identificationSource()().release);
}

std::string UIDevice::hardwareIdentifier() const {
    return field(identificationSource()().machine);
}

void UIDevice::setIdentificationSource(IdentificationSource source) {
    // Calling an empty std::function throws, so one is swapped for the uname reader here.
    identificationSource() = source ? std::move(source) : IdentificationSource(systemIdentification);
}

}  // namespace UIKit
