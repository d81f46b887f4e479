// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A console reporter that also keeps each benchmark's best time per iteration (over
// --benchmark_repetitions, when given), so a program can compare two of them side by side.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace vqbench {

class BestTimes : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations == 0 || run.run_type == Run::RT_Aggregate)
                continue;
            const double perIteration = run.real_accumulated_time / static_cast<double>(run.iterations);
            const auto [it, added] = seconds.emplace(run.run_name.function_name, perIteration);
            if (!added && perIteration < it->second)
                it->second = perIteration;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // Seconds per iteration, by benchmark name.
    std::map<std::string, double> seconds;
};

} // namespace vqbench
