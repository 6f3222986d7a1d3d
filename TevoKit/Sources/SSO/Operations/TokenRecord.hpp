#pragma once

#include <cstdint>
#include <string>

#include "Platform/Foundation/Coding/JSONSerialization.hpp"
#include "Platform/Foundation/Coding/Value.hpp"
#include "TevoKit/Sources/Networking/JSONCoders.hpp"

namespace TevoKit {

// The token record of a new account, which the service does not send as one: id "new_account_id" and type
// "signed jwt" beside what the answer gave.
Foundation::Value::Object newAccountRecord(std::int64_t code, std::string message, std::string data,
                                           std::string infotoken);

// A token record put together from an answer's parts, written as JSON and read back with
// sharedJSONDecoder(), so it decodes exactly as a record the service sent.
template <Foundation::Decodable T>
T decodeTokenRecord(Foundation::Value::Object record) {
    auto json = Foundation::JSONSerialization::data(Foundation::Value(std::move(record)));
    return sharedJSONDecoder()->decode<T>(json);
}

}  // namespace TevoKit
