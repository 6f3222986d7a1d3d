#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Base/Error.hpp"
#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Coding/CodingKey.hpp"

namespace Foundation {

// Why a value could not be decoded. Texts name kinds, types and keys, never what the input held,
// since the input may carry a token or a password.
class PLATFORM_API DecodingError final : public Base::Error {
public:
    enum class Kind { typeMismatch, valueNotFound, keyNotFound, dataCorrupted };

    struct PLATFORM_API Context {
        std::vector<CodingKey> codingPath;
        std::string debugDescription;
        std::optional<Base::AnyError> underlyingError;

        Context(std::vector<CodingKey> codingPath, std::string debugDescription,
                std::optional<Base::AnyError> underlyingError = std::nullopt)
            : codingPath(std::move(codingPath)),
              debugDescription(std::move(debugDescription)),
              underlyingError(std::move(underlyingError)) {}
    };

    // `type` names what was expected, as "Int64" or "String".
    static DecodingError typeMismatch(std::string type, Context context);
    static DecodingError valueNotFound(std::string type, Context context);
    // The context's path is that of the container that lacks the key.
    static DecodingError keyNotFound(CodingKey key, Context context);
    static DecodingError dataCorrupted(Context context);

    Kind kind() const { return kind_; }
    const Context& context() const { return context_; }
    // The expected type of typeMismatch and valueNotFound, else empty.
    const std::string& type() const { return type_; }
    // The missing key of keyNotFound, else none.
    const std::optional<CodingKey>& key() const { return key_; }

    // One line: the kind, the path down to the value, the debug description and any underlying error,
    // such as `DecodingError.keyNotFound at factors[1].lastUsed: No value associated with key "lastUsed".`
    std::string description() const override;

private:
    DecodingError(Kind kind, Context context) : kind_(kind), context_(std::move(context)) {}

    Kind kind_;
    Context context_;
    std::string type_;
    std::optional<CodingKey> key_;
};

// Why a value could not be encoded.
class PLATFORM_API EncodingError final : public Base::Error {
public:
    using Context = DecodingError::Context;

    // `type` names the value's type, as "Double".
    static EncodingError invalidValue(std::string type, Context context);

    const Context& context() const { return context_; }
    const std::string& type() const { return type_; }
    std::string description() const override;

private:
    EncodingError(std::string type, Context context) : type_(std::move(type)), context_(std::move(context)) {}

    std::string type_;
    Context context_;
};

}  // namespace Foundation
