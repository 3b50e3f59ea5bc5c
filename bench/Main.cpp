// Runs the benchmarks, and ends with the figures that the project answers for, one `name value` a line.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "Profiles.h"

namespace {

/// Shows and keeps each benchmark's median time, or its only one.
class Medians : public benchmark::ConsoleReporter {
 public:
  Medians() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      failed_ |= run.error_occurred;
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      times_[run.run_name.str()] = run.GetAdjustedRealTime();
      ConsoleReporter::ReportRuns({run});
    }
  }

  /// NaN for one that was filtered out.
  double operator[](const std::string& name) const { return times_.contains(name) ? times_.at(name) : NAN; }
  bool Failed() const { return failed_; }

 private:
  std::map<std::string, double> times_;
  bool failed_ = false;
};

/// The peer's time for `name`, with or without an arena, whichever is less.
double PeerTime(const Medians& time, const std::string& name) {
  return std::min(time[name], time[name + "_arena"]);
}

/// The time for each row at ten times the rows over that at the smaller size.
double Growth(double time, double time_for_ten_times_as_many) {
  return time_for_ten_times_as_many / 10 / time;
}

}  // namespace

int main(int argc, char** argv) {
  // A warmed heap, for both sides: freed memory stays with the process, so no run pays for fresh pages.
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, -1);

  benchmark::Initialize(&argc, argv);
  Medians time;
  benchmark::RunSpecifiedBenchmarks(&time);

  const double peer_load = PeerTime(time, "peer_load");
  std::printf("store_ratio %.2f\n", time["store"] / PeerTime(time, "peer_store"));
  std::printf("load_ratio %.2f\n", time["load"] / peer_load);
  std::printf("import_ratio %.2f\n", time["import"] / peer_load);
  std::printf("export_ratio %.2f\n", time["export"] / peer_load);
  std::printf("heap_per_record %.0f\n", HeapPerProfile());
  std::printf("growth_ratio %.2f\n", Growth(time["load"], time["load_ten_times_as_many"]));
  std::printf("paged_growth_ratio %.2f\n",
              Growth(time["LoadPackageEntriesByPages/100000"], time["LoadPackageEntriesByPages/1000000"]));
  std::printf("blob_store_ratio %.2f\n", time["frames_store"] / PeerTime(time, "peer_frames_store"));
  std::printf("blob_load_ratio %.2f\n", time["frames_load"] / PeerTime(time, "peer_frames_load"));
  return time.Failed() ? 1 : 0;
}
