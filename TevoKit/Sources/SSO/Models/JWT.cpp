#include "TevoKit/Sources/SSO/Models/JWT.hpp"

#include "Core/Sources/Core/Extensions/Foundation/DataExtensions.hpp"
#include "Platform/Base/Text.hpp"
#include "Platform/Foundation/Coding/CodingError.hpp"

namespace TevoKit {
namespace {

[[noreturn]] void fail(const char* description) {
    throw Foundation::DecodingError::dataCorrupted(Foundation::DecodingError::Context({}, description));
}

}  // namespace

JWTSegments JWTSegments::split(const std::string& compact) {
    auto segments = Base::components(compact, '.');  // empty segments count
    if (segments.size() != 3) fail("Invalid JWT data");
    auto header = Core::dataFromBase64urlEncoded(segments[0]);
    if (!header) fail("Invalid JWT header");
    auto payload = Core::dataFromBase64urlEncoded(segments[1]);
    if (!payload) fail("Invalid JWT payload");
    return {std::move(*header), std::move(*payload), std::move(segments[2])};
}

}  // namespace TevoKit
