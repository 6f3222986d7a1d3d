#include "TevoKit/Sources/SSO/SSOEnvironment.hpp"

namespace TevoKit {
namespace {

Foundation::URL fixed(const char* text) {
    return *Foundation::URL::create(text);
}

}  // namespace

Foundation::URL ssoProduction() {
    return fixed("https://sso.orvane.com");
}

Foundation::URL ssoOte() {
    return fixed("https://sso.ote.orvane.com");
}

Foundation::URL ssoTest() {
    return fixed("https://sso.test.orvane.com");
}

Foundation::URL ssoDevelopment() {
    return fixed("https://sso.dev.orvane.com");
}

}  // namespace TevoKit
