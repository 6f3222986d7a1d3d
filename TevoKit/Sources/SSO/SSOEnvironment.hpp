#pragma once

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/URL/URL.hpp"

namespace TevoKit {

// The identity service's base addresses, one per environment; the host passes one to the sign-in session.
TEVOKIT_API Foundation::URL ssoProduction();
TEVOKIT_API Foundation::URL ssoOte();
TEVOKIT_API Foundation::URL ssoTest();
TEVOKIT_API Foundation::URL ssoDevelopment();

}  // namespace TevoKit
