// The main of every benchmark program: Google Benchmark's console output, then one line per paired
// benchmark with its figure, its anchor's and their ratio, all from this one run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/Anchors.hpp"

namespace {

// The list is a local static so that it exists at first use: a registration made while another
// source file's globals are initialised may run before this file's own.
std::vector<std::pair<std::string, std::string>>& pairs() {
    static std::vector<std::pair<std::string, std::string>> registered;
    return registered;
}

// The time is kept in the unit the benchmark reports, so two figures can be compared only after
// nanoseconds() has converted both.
struct Figure {
    double time;
    std::string unit;
    double cpuPerRequest;  // seconds, or negative when not counted
};

// Prints as the console reporter does while it collects one figure per function and variant. The
// pairs are compared only in Finalize(), because either half of a pair may run first.
class AnchoredReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& reports) override {
        ConsoleReporter::ReportRuns(reports);
        for (const auto& run : reports) {
            if (run.error_occurred) continue;
            bool aggregate = run.run_type == Run::RT_Aggregate;
            // Of the aggregates only the median is kept; a mean or a deviation would otherwise
            // overwrite the figure.
            if (aggregate && run.aggregate_name != "median") continue;
            auto key = run.run_name;
            // With the function name cleared, what remains of the run's name is its arguments and
            // settings: "shape/8" gives the variant "/8", and a run without either gives "". A
            // benchmark and its anchor are matched on this text, so both must be registered with
            // the same arguments and settings.
            key.function_name.clear();
            auto variant = key.str();
            if (!variant.empty()) variant.insert(0, "/");
            auto& slot = figures_[run.run_name.function_name][variant];
            // A median replaces the single runs of the same variant.
            if (!aggregate && slot.second) continue;
            // Manual time is measured on the wall clock too.
            bool wall =
                run.run_name.time_type.starts_with("real_time") || run.run_name.time_type.starts_with("manual_time");
            // The counter is optional; -1 marks its absence, since a real count may be zero.
            auto cpu = run.counters.find("cpuPerRequest");
            slot = {Figure{wall ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime(),
                           benchmark::GetTimeUnitString(run.time_unit),
                           cpu == run.counters.end() ? -1.0 : cpu->second.value},
                    aggregate};
        }
    }

    // The table comes after the base class has finished its own output, and is left out when no
    // pair was registered.
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (pairs().empty()) return;
        std::printf("\n%-64s %12s %12s %8s\n", "benchmark / anchor", "project", "anchor", "ratio");
        for (const auto& [project, anchor] : pairs()) {
            auto found = figures_.find(project);
            auto anchored = figures_.find(anchor);
            // A filter on the command line may leave out either half of a pair; such a pair gets
            // no line.
            if (found == figures_.end() || anchored == figures_.end()) continue;
            for (const auto& [variant, figure] : found->second) {
                auto match = anchored->second.find(variant);
                if (match == anchored->second.end()) continue;
                const auto& mine = figure.first;
                const auto& theirs = match->second.first;
                auto name = project + variant + " / " + anchor;
                // The ratio is the project's time over the anchor's, so 30 us against 20 us prints
                // 1.50x and a figure below 1 means faster than the anchor.
                std::printf("%-64s %12s %12s %7.2fx\n", name.c_str(), shown(nanoseconds(mine)).c_str(),
                            shown(nanoseconds(theirs)).c_str(), nanoseconds(mine) / nanoseconds(theirs));
                // Both sides must have the counter, and the anchor's must be above zero because it
                // is the divisor.
                if (mine.cpuPerRequest >= 0 && theirs.cpuPerRequest > 0) {
                    std::printf("%-64s %12s %12s %7.2fx\n", "  CPU time per request, all threads",
                                shown(mine.cpuPerRequest * 1e9).c_str(), shown(theirs.cpuPerRequest * 1e9).c_str(),
                                mine.cpuPerRequest / theirs.cpuPerRequest);
                }
            }
        }
        std::fflush(stdout);
    }

private:
    static std::string shown(double nanoseconds) {
        const char* units[] = {"ns", "us", "ms", "s"};
        std::size_t unit = 0;
        // Moves up a unit while the number is 10,000 or more: 12,345,678 ns becomes 12,345.7 us,
        // then "12.3 ms". Seconds are the last unit, however large the number.
        for (; unit < 3 && nanoseconds >= 10'000; ++unit) nanoseconds /= 1000;
        char text[32];
        std::snprintf(text, sizeof text, "%.1f %s", nanoseconds, units[unit]);
        return text;
    }
    static double nanoseconds(const Figure& figure) {
        if (figure.unit == "ns") return figure.time;
        if (figure.unit == "us") return figure.time * 1e3;
        if (figure.unit == "ms") return figure.time * 1e6;
        // What is left is taken as seconds.
        return figure.time * 1e9;
    }

    // function name -> variant -> (figure, whether it is a median)
    std::map<std::string, std::map<std::string, std::pair<Figure, bool>>> figures_;
};

}  // namespace

// Returns a value only so that a call can initialise a global, which registers the pair before
// main starts.
int Bench::anchor(std::string project, std::string anchor) {
    pairs().emplace_back(std::move(project), std::move(anchor));
    return 0;
}

int main(int argc, char** argv) {
    // Initialize takes the flags it knows out of argv, so whatever is left is unrecognised and
    // ends the program with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    AnchoredReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
