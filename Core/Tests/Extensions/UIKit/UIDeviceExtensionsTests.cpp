#include <gtest/gtest.h>

#include <cstring>

#include "Core/Sources/Core/Extensions/UIKit/UIDeviceExtensions.hpp"

namespace {

using UIKit::UIDevice;

class ModelDescription : public testing::TestWithParam<std::pair<const char*, const char*>> {
protected:
    ~ModelDescription() override { UIDevice::setIdentificationSource({}); }
};

TEST_P(ModelDescription, namesTheHardwareIdentifier) {
    auto [identifier, expected] = GetParam();
    UIDevice::setIdentificationSource([identifier = std::string(identifier)] {
        utsname record{};
        std::strncpy(record.machine, identifier.c_str(), sizeof record.machine - 1);
        return record;
    });
    EXPECT_EQ(Core::modelDescription(*UIDevice::current()), expected);
}

INSTANTIATE_TEST_SUITE_P(Tables, ModelDescription,
                         testing::Values(std::pair{"iPhone3,1", "4"}, std::pair{"iPhone8,4", "SE"},
                                         std::pair{"iPhone10,6", "X"}, std::pair{"iPhone11,6", "XSMax"},
                                         std::pair{"iPad2,5", "iPad Mini"}, std::pair{"iPad5,4", "iPad Air 2"},
                                         std::pair{"iPad6,8", "iPad Pro"}, std::pair{"AppleTV5,3", "Apple TV"},
                                         std::pair{"i386", "Simulator"}, std::pair{"x86_64", "Simulator"},
                                         std::pair{"iPhone12,1", "iPhone12,1"}, std::pair{"iphone10,6", "iphone10,6"}));

TEST(ModelDescriptionOfThisMachine, readsTheSystemsRecord) {
    utsname record{};
    ASSERT_EQ(uname(&record), 0);
    std::string machine = record.machine;
    auto description = Core::modelDescription(*UIDevice::current());
    EXPECT_EQ(description, machine == "x86_64" ? "Simulator" : machine);
}

}  // namespace
