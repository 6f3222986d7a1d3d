// What the coding layer costs next to nlohmann-json's own parse and dump of the same text (the anchor):
// a record of ten fields and a list of 1,000 of them, to and from JSON and a binary property list.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "Platform/Foundation/Coding/JSONEncoder.hpp"
#include "Platform/Foundation/Coding/PropertyListDecoder.hpp"
#include "Platform/Foundation/Coding/PropertyListEncoder.hpp"
#include "bench/Anchors.hpp"

namespace {

// Each benchmark here takes a value by reference, does its setup before the loop and times the
// conversions inside it. The values are built once by record and records while the program loads,
// so the JSON, property list and anchor runs share the same input. The decoding runs and the
// anchor get their input from the matching encoder, which ties every decoder to what its encoder
// writes.
struct Record {
    std::string id;
    std::string name;
    std::int32_t age;
    double score;
    bool active;
    Foundation::Date created;
    std::vector<std::string> tags;
    Foundation::Data token;
    std::uint64_t visits;
    std::optional<std::string> note;
    CODABLE(Record, id, name, age, score, active, created, tags, token, visits, note)
};

// Derives every field from i, so each run sees the same data. For i = 1: age 21, score 0.25,
// active false, visits 1000 and no note, since 1 % 3 is not 0; record 0 has a note.
Record record(int i) {
    return {"id-" + std::to_string(i),
            "Person Number " + std::to_string(i),
            20 + i % 50,
            i * 0.25,
            i % 2 == 0,
            Foundation::Date::fromTimeIntervalSince1970(1577934245 + i),
            {"alpha", "beta"},
            Foundation::Data::fromString("token bytes " + std::to_string(i)),
            static_cast<std::uint64_t>(i) * 1000,
            i % 3 == 0 ? std::optional<std::string>("note") : std::nullopt};
}

std::vector<Record> records(int count) {
    std::vector<Record> list;
    for (int i = 0; i < count; ++i) list.push_back(record(i));
    return list;
}

template <class T>
void encodeJSON(benchmark::State& state, const T& value) {
    Foundation::JSONEncoder encoder;
    for (auto _ : state) benchmark::DoNotOptimize(encoder.encode(value));
}

// T is named in decode<T> because the data alone does not say which type to build. The encoding
// happens before the loop and is not timed.
template <class T>
void decodeJSON(benchmark::State& state, const T& value) {
    auto data = Foundation::JSONEncoder().encode(value);
    Foundation::JSONDecoder decoder;
    for (auto _ : state) benchmark::DoNotOptimize(decoder.decode<T>(data));
}

template <class T>
void encodePropertyList(benchmark::State& state, const T& value) {
    Foundation::PropertyListEncoder encoder;
    for (auto _ : state) benchmark::DoNotOptimize(encoder.encode(value));
}

template <class T>
void decodePropertyList(benchmark::State& state, const T& value) {
    auto data = Foundation::PropertyListEncoder().encode(value);
    Foundation::PropertyListDecoder decoder;
    for (auto _ : state) benchmark::DoNotOptimize(decoder.decode<T>(data));
}

// The anchor: the bare text parsed and written again by nlohmann-json.
template <class T>
void nlohmannParseAndDump(benchmark::State& state, const T& value) {
    // The anchor parses the very text that JSONEncoder writes, so both sides handle the same
    // bytes.
    auto text = Foundation::JSONEncoder().encode(value).toString();
    for (auto _ : state) {
        auto json = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(json.dump());
    }
}

// One decode and one encode per iteration, to match the anchor's parse and dump. The encode starts
// from the original value, not from the decoded one.
template <class T>
void codingRoundTripJSON(benchmark::State& state, const T& value) {
    Foundation::JSONEncoder encoder;
    Foundation::JSONDecoder decoder;
    auto data = encoder.encode(value);
    for (auto _ : state) {
        benchmark::DoNotOptimize(decoder.decode<T>(data));
        benchmark::DoNotOptimize(encoder.encode(value));
    }
}

const Record one = record(1);
const std::vector<Record> thousand = records(1000);

// The second argument only names the run, giving "nlohmannParseAndDump/record"; it does not refer
// to the function record.
BENCHMARK_CAPTURE(nlohmannParseAndDump, record, one);
BENCHMARK_CAPTURE(codingRoundTripJSON, record, one);
BENCHMARK_CAPTURE(encodeJSON, record, one);
BENCHMARK_CAPTURE(decodeJSON, record, one);
BENCHMARK_CAPTURE(encodePropertyList, record, one);
BENCHMARK_CAPTURE(decodePropertyList, record, one);

BENCHMARK_CAPTURE(nlohmannParseAndDump, thousandRecords, thousand);
BENCHMARK_CAPTURE(codingRoundTripJSON, thousandRecords, thousand);
BENCHMARK_CAPTURE(encodeJSON, thousandRecords, thousand);
BENCHMARK_CAPTURE(decodeJSON, thousandRecords, thousand);
BENCHMARK_CAPTURE(encodePropertyList, thousandRecords, thousand);
BENCHMARK_CAPTURE(decodePropertyList, thousandRecords, thousand);

// These strings must match the registered names, function then slash then capture name. The sum
// merely lets one initializer make both calls.
[[maybe_unused]] const int anchored =
    Bench::anchor("codingRoundTripJSON/record", "nlohmannParseAndDump/record") +
    Bench::anchor("codingRoundTripJSON/thousandRecords", "nlohmannParseAndDump/thousandRecords");

}  // namespace
