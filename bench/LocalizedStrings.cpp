// What a localised string with arguments costs next to the same formatting of a text found by a plain
// map lookup (the anchor), and what making the sign-in screen costs, most of which used to be reading
// its string table again for every text.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "Platform/Foundation/Text/Locale.hpp"
#include "Platform/Foundation/Text/StringFormat.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/SignInUsernamePasswordView.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraL10n.hpp"
#include "bench/Anchors.hpp"

namespace {

namespace L10n = SiltraKit::SiltraL10n;

void formattedLocalizedString(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            L10n::SignIn::forgot(L10n::SignIn::Forgot::username(), L10n::SignIn::Forgot::password()));
}

void mapLookupAndFormat(benchmark::State& state) {
    const std::map<std::string, std::string> table{{"SignIn.Forgot", L10n::tr("Localizable", "SignIn.Forgot", {})},
                                                   {"SignIn.SignIn", "Sign In"}};
    std::vector<std::string> arguments{L10n::SignIn::Forgot::username(), L10n::SignIn::Forgot::password()};
    for (auto _ : state) {
        const auto& format = table.at("SignIn.Forgot");
        benchmark::DoNotOptimize(Foundation::stringWithFormat(format, Foundation::Locale::current(), arguments));
    }
}

void signInScreen(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SiltraKit::SignInUsernamePasswordView::create({{0, 0}, {320, 640}}));
}

BENCHMARK(mapLookupAndFormat);
BENCHMARK(formattedLocalizedString);
BENCHMARK(signInScreen);

BENCH_ANCHOR(formattedLocalizedString, mapLookupAndFormat);

}  // namespace
