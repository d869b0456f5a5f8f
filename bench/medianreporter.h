// The console report of Google Benchmark, keeping each case's median time so that a program can
// print its figure beside the plainest way of doing the same work once every case has run.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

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

} // namespace kvbbench
