#pragma once

#include <sys/utsname.h>

#include <functional>
#include <memory>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"

namespace UIKit {

// The machine the process runs on, described by the system's identification record.
class PLATFORM_API UIDevice : public Foundation::NSObject {
public:
    using IdentificationSource = std::function<utsname()>;

    static std::shared_ptr<UIDevice> current();
    ~UIDevice() override;

    // The kind of device; here the kind of system, as no model family applies.
    std::string model() const;
    std::string systemName() const;
    std::string systemVersion() const;
    // The machine name of the record, such as "x86_64", up to its first zero byte.
    std::string hardwareIdentifier() const;

    // Replaces where the record comes from, process-wide; an empty source restores uname(2).
    static void setIdentificationSource(IdentificationSource source);

protected:
    UIDevice() = default;
};

}  // namespace UIKit
