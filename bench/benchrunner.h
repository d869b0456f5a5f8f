// The common end of every benchmark program: Google Benchmark's cases run under the median
// reporter, then the program prints its figures from what the reporter kept.
#pragma once

#include "bench/medianreporter.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <malloc.h>
#include <vector>

namespace kvbbench {

// For loops that measure the work, not the allocator: glibc gives the top of the heap back to the
// system whenever a run frees more than its trim threshold, and the next run (or the other side)
// faults the same megabytes in again, or not, by the order of its frees. Every side keeps the
// heap the process has grown.
inline void KeepGrownHeap()
{
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
}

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
