#pragma once

// Records the coding tests share: a nested record with every kind of field the coders handle.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/Coding/Codable.hpp"

namespace CodingFixtures {

struct Factor {
    std::string id;
    Foundation::Date lastUsed;
    bool operator==(const Factor&) const = default;
    CODABLE(Factor, id, lastUsed)
};

struct Account {
    std::string name;
    std::int32_t age;
    std::vector<Factor> factors;
    std::optional<std::string> nickname;
    bool operator==(const Account&) const = default;
    CODABLE(Account, name, age, factors, nickname)
};

// Every scalar kind, with keys that differ from the field names.
struct Sample {
    bool flag = false;
    std::int8_t small = 0;
    std::int64_t negative = 0;
    std::uint64_t huge = 0;
    double ratio = 0;
    float single = 0;
    std::string text;
    Foundation::Data bytes;
    Foundation::Date when;
    std::optional<std::int32_t> absent;
    std::vector<std::string> tags;
    std::map<std::string, std::int32_t> counts;
    bool operator==(const Sample&) const = default;

    void encode(Foundation::Encoder& encoder) const {
        auto container = encoder.container();
        container.encode(flag, "flag");
        container.encode(small, "small");
        container.encode(negative, "negative");
        container.encode(huge, "huge");
        container.encode(ratio, "ratio");
        container.encode(single, "single");
        container.encode(text, "text");
        container.encode(bytes, "bytes");
        container.encode(when, "when");
        container.encodeIfPresent(absent, "absent_value");
        container.encode(tags, "tags");
        container.encode(counts, "counts");
    }
    static Sample decode(Foundation::Decoder& decoder) {
        auto container = decoder.container();
        return {container.decode<bool>("flag"),
                container.decode<std::int8_t>("small"),
                container.decode<std::int64_t>("negative"),
                container.decode<std::uint64_t>("huge"),
                container.decode<double>("ratio"),
                container.decode<float>("single"),
                container.decode<std::string>("text"),
                container.decode<Foundation::Data>("bytes"),
                container.decode<Foundation::Date>("when"),
                container.decodeIfPresent<std::int32_t>("absent_value"),
                container.decode<std::vector<std::string>>("tags"),
                container.decode<std::map<std::string, std::int32_t>>("counts")};
    }

    static Sample make() {
        Sample sample;
        sample.flag = true;
        sample.small = -8;
        sample.negative = -9'000'000'000;
        sample.huge = UINT64_MAX;
        sample.ratio = 0.1;
        sample.single = 1.5f;
        sample.text = "caf\u00e9 \xF0\x9F\x98\x80 a/b";
        sample.bytes = Foundation::Data(std::vector<std::uint8_t>{0, 1, 2, 250, 255});
        sample.when = Foundation::Date::fromTimeIntervalSince1970(1577934245.678);
        sample.tags = {"one", "two"};
        sample.counts = {{"a", 1}, {"b", -2}};
        return sample;
    }
};

}  // namespace CodingFixtures
