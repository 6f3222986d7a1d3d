// What measuring a paragraph costs next to HarfBuzz shaping the same text in the same face (the
// anchor): a 1,000-character paragraph, laid out in lines 300 points wide, and found again kept.
#include <benchmark/benchmark.h>
#include <hb.h>

#include <string>

#include "Platform/Base/Text.hpp"
#include "Platform/CoreText/TextLayout.hpp"
#include "bench/Anchors.hpp"
#include "testing/SystemFonts.hpp"

namespace {

// Repeats the sentence until there are at least 1,000 bytes, then cuts to exactly 1,000. The
// sentence has 77 characters, so 13 copies give 1,001 and one is dropped. It is plain ASCII, so
// the cut cannot split a character.
std::string paragraph() {
    const std::string words = "Measured text wraps at word boundaries, kerns its pairs and keeps its lines. ";
    std::string text;
    while (text.size() < 1000) text += words;
    return text.substr(0, 1000);
}

// Must stay above spans, whose length is computed from it: constants in one file are initialised
// from top to bottom.
const std::string text = paragraph();
const CoreText::TextFont font{Testing::dejaVuSans, 0, 17};

void harfBuzzShape(benchmark::State& state) {
    hb_blob_t* blob = hb_blob_create_from_file(font.file.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    hb_font_t* shaper = hb_font_create(face);
    hb_buffer_t* buffer = hb_buffer_create();
    // The face, font and buffer are made once outside the loop, so only filling and shaping the
    // buffer is timed.
    for (auto _ : state) {
        hb_buffer_clear_contents(buffer);
        hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, -1);
        // Clearing the buffer also resets its direction, script and language, which shaping needs,
        // so they are guessed again on each pass.
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(shaper, buffer, nullptr, 0);
        benchmark::DoNotOptimize(hb_buffer_get_glyph_positions(buffer, nullptr));
    }
    hb_buffer_destroy(buffer);
    hb_font_destroy(shaper);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

// One span covers the whole paragraph. Its length is counted in UTF-16 units, not bytes.
const std::vector<CoreText::TextLayout::Span> spans{{Base::utf16Length(text), font}};
const CoreText::TextLayout::Options options{.width = 300, .scale = 3};

void measureParagraph(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(CoreText::TextLayout::make(text, spans, options));
}

void measureKeptParagraph(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(CoreText::TextLayout::cached(text, spans, options).size);
}

BENCHMARK(harfBuzzShape);
BENCHMARK(measureParagraph);
BENCHMARK(measureKeptParagraph);

BENCH_ANCHOR(measureParagraph, harfBuzzShape);

}  // namespace
