#include "TevoKit/Sources/Storage/CodableType.hpp"

#include "Platform/Base/FatalError.hpp"

namespace TevoKit {

const std::string& CodableType::userInfoKey() {
    static const std::string key = "TevoKit.CodableType";
    return key;
}

const CodableType& CodableType::prepared(const Foundation::Decoder& decoder) {
    auto found = decoder.userInfo().find(userInfoKey());
    if (found == decoder.userInfo().end()) Base::fatalError("Decoding a type-erased value with an unprepared decoder");
    return *std::any_cast<const CodableType*>(found->second);
}

}  // namespace TevoKit
