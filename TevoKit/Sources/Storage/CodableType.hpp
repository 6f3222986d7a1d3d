#pragma once

#include <any>
#include <typeindex>
#include <typeinfo>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"

namespace TevoKit {

// A codable type known only at run time. The stores hold values type-erased in std::any, so that a host can
// write a store without templates, and code them through this.
class TEVOKIT_API CodableType {
public:
    template <Foundation::Codable T>
    static CodableType of() {
        return CodableType(typeid(T), &encodeAs<T>, &decodeAs<T>);
    }

    std::type_index identity() const { return identity_; }
    // Whether the value is one of this type.
    bool holds(const std::any& value) const { return std::type_index(value.type()) == identity_; }

    // The value must hold this type.
    void encode(const std::any& value, Foundation::Encoder& encoder) const { encode_(value, encoder); }
    std::any decode(Foundation::Decoder& decoder) const { return decode_(decoder); }

    // A copy of a top-level decoder (JSONDecoder, PropertyListDecoder) whose DecodableValue members decode
    // values of this type: the type goes down to them in the run's user info.
    template <class TopLevelDecoder>
    TopLevelDecoder preparing(TopLevelDecoder decoder) const {
        decoder.userInfo[userInfoKey()] = this;
        return decoder;
    }
    // The type a decoder of the run was prepared with; stops the process when there is none.
    static const CodableType& prepared(const Foundation::Decoder& decoder);

    bool operator==(const CodableType& other) const { return identity_ == other.identity_; }

private:
    using Encode = void (*)(const std::any&, Foundation::Encoder&);
    using Decode = std::any (*)(Foundation::Decoder&);

    CodableType(const std::type_info& identity, Encode encode, Decode decode)
        : identity_(identity), encode_(encode), decode_(decode) {}

    template <class T>
    static void encodeAs(const std::any& value, Foundation::Encoder& encoder) {
        Foundation::Coding<T>::encode(std::any_cast<const T&>(value), encoder);
    }
    template <class T>
    static std::any decodeAs(Foundation::Decoder& decoder) {
        return Foundation::Coding<T>::decode(decoder);
    }
    static const std::string& userInfoKey();

    std::type_index identity_;
    Encode encode_;
    Decode decode_;
};

// A type-erased value as a member of an encoded record or list; both must outlive the encoding.
struct TEVOKIT_API EncodableValue {
    const CodableType* type;
    const std::any* value;

    void encode(Foundation::Encoder& encoder) const { type->encode(*value, encoder); }
};

// A type-erased value as a member of a decoded record or list, of the type the decoder was prepared with.
struct TEVOKIT_API DecodableValue {
    std::any value;

    static DecodableValue decode(Foundation::Decoder& decoder) {
        return {CodableType::prepared(decoder).decode(decoder)};
    }
};

}  // namespace TevoKit
