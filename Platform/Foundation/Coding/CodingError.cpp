#include "Platform/Foundation/Coding/CodingError.hpp"

namespace Foundation {
namespace {

std::string describe(std::string_view kind, const std::vector<CodingKey>& path, const DecodingError::Context& context) {
    std::string text(kind);
    if (!path.empty()) text += " at " + describeCodingPath(path);
    text += ": " + context.debugDescription;
    if (context.underlyingError) text += " Underlying error: " + context.underlyingError->description();
    return text;
}

}  // namespace

DecodingError DecodingError::typeMismatch(std::string type, Context context) {
    DecodingError error(Kind::typeMismatch, std::move(context));
    error.type_ = std::move(type);
    return error;
}

DecodingError DecodingError::valueNotFound(std::string type, Context context) {
    DecodingError error(Kind::valueNotFound, std::move(context));
    error.type_ = std::move(type);
    return error;
}

DecodingError DecodingError::keyNotFound(CodingKey key, Context context) {
    DecodingError error(Kind::keyNotFound, std::move(context));
    error.key_ = std::move(key);
    return error;
}

DecodingError DecodingError::dataCorrupted(Context context) {
    return DecodingError(Kind::dataCorrupted, std::move(context));
}

std::string DecodingError::description() const {
    switch (kind_) {
        case Kind::typeMismatch:
            return describe("DecodingError.typeMismatch", context_.codingPath, context_);
        case Kind::valueNotFound:
            return describe("DecodingError.valueNotFound", context_.codingPath, context_);
        case Kind::keyNotFound: {
            auto path = context_.codingPath;
            path.push_back(*key_);
            return describe("DecodingError.keyNotFound", path, context_);
        }
        case Kind::dataCorrupted:
            return describe("DecodingError.dataCorrupted", context_.codingPath, context_);
    }
    return "DecodingError";
}

EncodingError EncodingError::invalidValue(std::string type, Context context) {
    return EncodingError(std::move(type), std::move(context));
}

std::string EncodingError::description() const {
    return describe("EncodingError.invalidValue", context_.codingPath, context_);
}

}  // namespace Foundation
