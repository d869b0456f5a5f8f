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
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
                times_[run.run_name.function_name] =
                    clock_ == Clock::Cpu ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime();
                units_[run.run_name.function_name] = benchmark::GetTimeUnitString(run.time_unit);
            }
        }
    }

    Clock clock() const { return clock_; }

    // The median time of a case in the benchmark's unit; 0 when it did not run.
    double Time(const std::string& name) const
    {
        const auto found = times_.find(name);
        return found == times_.end() ? 0.0 : found->second;
    }

    // The unit a case's time is given in ("ms", "us", ...).
    std::string Unit(const std::string& name) const
    {
        const auto found = units_.find(name);
        return found == units_.end() ? std::string() : found->second;
    }

private:
    Clock clock_;
    std::map<std::string, double> times_;
    std::map<std::string, std::string> units_;
};

// One comparison: our case beside the plainest way of doing the same work.
struct RatioRow {
    std::string label;
    std::string ours;
    std::string raw;
};

// Prints the comparisons whose two cases ran, a row each, each time in its case's own unit; ours
// names our column.
inline void PrintRatioTable(const MedianReporter& reporter, const std::vector<RatioRow>& rows,
                            const char* ours = "layer")
{
    const std::string heading = reporter.clock() == MedianReporter::Clock::Cpu ? "case (CPU)" : "case (wall)";
    int width = int(heading.size());
    for (const RatioRow& row : rows)
        width = std::max(width, int(row.label.size()));
    std::printf("\n%-*s %15s %15s %8s\n", width, heading.c_str(), ours, "raw", "ratio");
    for (const RatioRow& row : rows) {
        const double layer = reporter.Time(row.ours);
        const double raw = reporter.Time(row.raw);
        if (layer > 0 && raw > 0)
            std::printf("%-*s %12.3f %-2s %12.3f %-2s %8.2f\n", width, row.label.c_str(), layer,
                        reporter.Unit(row.ours).c_str(), raw, reporter.Unit(row.raw).c_str(), layer / raw);
    }
}

} // namespace kvbbench
