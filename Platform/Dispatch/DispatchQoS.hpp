#pragma once

#include "Platform/Base/Export.hpp"

namespace Dispatch {

// A quality-of-service class with a relative priority. Recorded on queues; the one shared pool runs all
// classes alike.
struct PLATFORM_API DispatchQoS {
    enum class QoSClass { background, utility, default_, userInitiated, userInteractive, unspecified };

    QoSClass qosClass = QoSClass::unspecified;
    int relativePriority = 0;

    static DispatchQoS background() { return {QoSClass::background}; }
    static DispatchQoS utility() { return {QoSClass::utility}; }
    static DispatchQoS default_() { return {QoSClass::default_}; }
    static DispatchQoS userInitiated() { return {QoSClass::userInitiated}; }
    static DispatchQoS userInteractive() { return {QoSClass::userInteractive}; }
    static DispatchQoS unspecified() { return {QoSClass::unspecified}; }

    bool operator==(const DispatchQoS&) const = default;
};

}  // namespace Dispatch
