#pragma once

#include <concepts>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "Platform/Foundation/Values/Data.hpp"

namespace TevoKit {

// The segments of a compact JWT: the first two base64url-decoded, the signature as received.
struct TEVOKIT_API JWTSegments {
    Foundation::Data header;
    Foundation::Data payload;
    std::string signature;

    // Throws DecodingError::dataCorrupted ("Invalid JWT data", "Invalid JWT header", "Invalid JWT payload")
    // at the empty path; both segments are decoded before any JSON is read.
    static JWTSegments split(const std::string& compact);
};

// A compact JSON Web Token whose header and payload are read as JSON, while the text that arrived is kept and
// written back unchanged. The signature is neither decoded nor checked. Made only by decoding, from a single
// string value of any decoder; the inner JSON is always read with a fresh default decoder.
template <Foundation::Codable Header, Foundation::Codable Payload>
class JWT {
public:
    const std::string& raw() const { return raw_; }
    const Header& header() const { return header_; }
    const Payload& payload() const { return payload_; }
    const std::string& signature() const { return signature_; }

    void encode(Foundation::Encoder& encoder) const { encoder.singleValueContainer().encode(raw_); }
    static JWT decode(Foundation::Decoder& decoder) {
        auto raw = decoder.singleValueContainer().decode<std::string>();
        auto segments = JWTSegments::split(raw);
        auto header = Foundation::JSONDecoder().decode<Header>(segments.header);
        auto payload = Foundation::JSONDecoder().decode<Payload>(segments.payload);
        return JWT(std::move(raw), std::move(header), std::move(payload), std::move(segments.signature));
    }

    bool operator==(
        const JWT& other) const requires std::equality_comparable<Header> && std::equality_comparable<Payload> {
        return raw_ == other.raw_ && header_ == other.header_ && payload_ == other.payload_ &&
               signature_ == other.signature_;
    }

private:
    JWT(std::string raw, Header header, Payload payload, std::string signature)
        : raw_(std::move(raw)),
          header_(std::move(header)),
          payload_(std::move(payload)),
          signature_(std::move(signature)) {}

    std::string raw_;
    Header header_;
    Payload payload_;
    std::string signature_;
};

}  // namespace TevoKit
