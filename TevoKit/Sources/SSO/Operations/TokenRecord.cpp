#include "TevoKit/Sources/SSO/Operations/TokenRecord.hpp"

namespace TevoKit {

Foundation::Value::Object newAccountRecord(std::int64_t code, std::string message, std::string data,
                                           std::string infotoken) {
    return Foundation::Value::Object{
        {"type", "signed jwt"},          {"id", "new_account_id"},  {"code", code},
        {"message", std::move(message)}, {"data", std::move(data)}, {"infotoken", std::move(infotoken)},
    };
}

}  // namespace TevoKit
