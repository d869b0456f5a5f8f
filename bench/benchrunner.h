// The common end of every benchmark program: Google Benchmark's cases run under the median
// reporter, then the program prints its figures from what the reporter kept.
#pragma once

#include "bench/medianreporter.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace kvbbench {

inline int RunBenchmarks(int& argc, char** argv, MedianReporter::Clock clock,
                         const std::function<void(const MedianReporter&)>& report)
{
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter(clock);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    report(reporter);
    benchmark::Shutdown();
    return 0;
}

// The usual figures: our cases beside raw SQLite's, a ratio each.
inline int RunComparisons(int& argc, char** argv, const std::vector<RatioRow>& rows,
                          MedianReporter::Clock clock = MedianReporter::Clock::Cpu, const char* ours = "layer")
{
    return RunBenchmarks(argc, argv, clock, [&rows, ours](const MedianReporter& reporter) {
        PrintRatioTable(reporter, rows, ours);
    });
}

} // namespace kvbbench
