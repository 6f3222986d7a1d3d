#include "TevoKit/Sources/SSO/Models/JWT.hpp"

#include <vector>

#include "Core/Sources/Core/Extensions/DataExtensions.hpp"
#include "Platform/Foundation/Coding/CodingError.hpp"

namespace TevoKit {
namespace {

// Every "." splits, so empty segments count.
std::vector<std::string> segmentsOf(const std::string& compact) {
    std::vector<std::string> segments(1);
    for (char c : compact) {
        if (c == '.') {
            segments.emplace_back();
        } else {
            segments.back().push_back(c);
        }
    }
    return segments;
}

[[noreturn]] void fail(const char* description) {
    throw Foundation::DecodingError::dataCorrupted(Foundation::DecodingError::Context({}, description));
}

}  // namespace

JWTSegments JWTSegments::split(const std::string& compact) {
    auto segments = segmentsOf(compact);
    if (segments.size() != 3) fail("Invalid JWT data");
    auto header = Core::dataFromBase64urlEncoded(segments[0]);
    if (!header) fail("Invalid JWT header");
    auto payload = Core::dataFromBase64urlEncoded(segments[1]);
    if (!payload) fail("Invalid JWT payload");
    return {std::move(*header), std::move(*payload), std::move(segments[2])};
}

}  // namespace TevoKit
