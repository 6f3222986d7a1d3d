#include <gtest/gtest.h>

#include <cstring>

#include "Platform/UIKit/Application/UIDevice.hpp"

namespace {

using UIKit::UIDevice;

class UIDeviceTest : public testing::Test {
protected:
    ~UIDeviceTest() override { UIDevice::setIdentificationSource({}); }
};

TEST_F(UIDeviceTest, readsTheRealRecordByDefault) {
    utsname record{};
    ASSERT_EQ(uname(&record), 0);
    auto device = UIDevice::current();
    EXPECT_EQ(device->hardwareIdentifier(), record.machine);
    EXPECT_EQ(device->systemName(), record.sysname);
    EXPECT_EQ(device->systemVersion(), record.release);
    EXPECT_EQ(device->model(), record.sysname);
}

TEST_F(UIDeviceTest, aReplacedSourceIsReadUpToTheFirstZeroByteOfEachField) {
    UIDevice::setIdentificationSource([] {
        utsname record{};
        std::memcpy(record.machine, "iPhone10,6\0junk", 16);
        std::memcpy(record.sysname, "TestOS", 6);
        std::memset(record.release, '7', sizeof record.release);  // full: no zero byte at all
        return record;
    });
    auto device = UIDevice::current();
    EXPECT_EQ(device->hardwareIdentifier(), "iPhone10,6");
    EXPECT_EQ(device->systemName(), "TestOS");
    EXPECT_EQ(device->systemVersion(), std::string(sizeof(utsname::release), '7'));

    UIDevice::setIdentificationSource({});
    utsname record{};
    ASSERT_EQ(uname(&record), 0);
    EXPECT_EQ(device->hardwareIdentifier(), record.machine);
}

}  // namespace
