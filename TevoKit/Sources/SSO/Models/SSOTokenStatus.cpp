#include "TevoKit/Sources/SSO/Models/SSOTokenStatus.hpp"

namespace TevoKit {

const std::string* SSOTokenStatus::partialToken() const {
    if (auto partial = std::get_if<0>(&value_)) return partial;
    return std::get_if<2>(&value_);
}

SSOTokenStatus SSOTokenStatus::decode(Foundation::Decoder& decoder) {
    auto container = decoder.container();
    switch (container.decode<SSOToken::Code>("code")) {
        case SSOToken::Code::tacRequired:
            return challenge(container.decode<std::string>("data"));
        case SSOToken::Code::sms:
        case SSOToken::Code::authenticatorApp:
            return incomplete(container.decode<std::string>("data"));
        case SSOToken::Code::success:
            break;
    }
    return complete(SSOToken::decode(decoder));
}

}  // namespace TevoKit
