// The console report of Google Benchmark, keeping each case's median time so that a program can
// print its figure beside the plainest way of doing the same work once every case has run.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace kvbbench {

class MedianReporter : public benchmark::ConsoleReporter {
public:
    // CPU time by default: both sides wait the same for the disk, and that wait swings with
    // whatever else the machine is doing. Wall time where the file system is part of the work.
    enum class Clock { Cpu, Wall };
    explicit MedianReporter(Clock clock = Clock::Cpu) : clock_(clock) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                times_[run.run_name.function_name] =
                    clock_ == Clock::Cpu ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime();
        }
    }

    Clock clock() const { return clock_; }

    // The median time of a case in the benchmark's unit; 0 when it did not run.
    double Time(const std::string& name) const
    {
        const auto found = times_.find(name);
        return found == times_.end() ? 0.0 : found->second;
    }

private:
    Clock clock_;
    std::map<std::string, double> times_;
};

// One comparison: our case beside the plainest way of doing the same work.
struct RatioRow {
    std::string label;
    std::string ours;
    std::string raw;
};

// Prints the comparisons whose two cases ran, a row each; ours names our column, unit the
// benchmarks' time unit.
inline void PrintRatioTable(const MedianReporter& reporter, const std::vector<RatioRow>& rows,
                            const char* ours = "layer", const char* unit = "ms")
{
    const std::string heading = reporter.clock() == MedianReporter::Clock::Cpu ? "case (CPU)" : "case (wall)";
    const std::string oursHeading = std::string(ours) + " (" + unit + ")";
    const std::string rawHeading = std::string("raw (") + unit + ")";
    int width = int(heading.size());
    for (const RatioRow& row : rows)
        width = std::max(width, int(row.label.size()));
    std::printf("\n%-*s %12s %12s %8s\n", width, heading.c_str(), oursHeading.c_str(), rawHeading.c_str(), "ratio");
    for (const RatioRow& row : rows) {
        const double layer = reporter.Time(row.ours);
        const double raw = reporter.Time(row.raw);
        if (layer > 0 && raw > 0)
            std::printf("%-*s %12.3f %12.3f %8.2f\n", width, row.label.c_str(), layer, raw, layer / raw);
    }
}

} // namespace kvbbench
