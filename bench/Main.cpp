// Runs the benchmarks, and ends with the figures that the project answers for, one `name value` a line.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>

#include "Profiles.h"

namespace {

/// Shows and keeps each benchmark's median time and counters, or its only ones.
class Medians : public benchmark::ConsoleReporter {
 public:
  Medians() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      failed_ |= run.error_occurred;
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      const std::string name = run.run_name.str();
      times_[name] = run.GetAdjustedRealTime();
      for (const auto& [counter, value] : run.counters) counters_[name + " " + counter] = value;
      ConsoleReporter::ReportRuns({run});
    }
  }

  /// NaN for one that was filtered out.
  double operator[](const std::string& name) const { return Find(times_, name); }
  double Counter(const std::string& name, const std::string& counter) const {
    return Find(counters_, name + " " + counter);
  }
  bool Failed() const { return failed_; }

 private:
  static double Find(const std::map<std::string, double>& values, const std::string& key) {
    return values.contains(key) ? values.at(key) : NAN;
  }

  std::map<std::string, double> times_;
  std::map<std::string, double> counters_;
  bool failed_ = false;
};

/// The peer's time for `name`, with or without an arena, whichever is less.
double PeerTime(const Medians& time, const std::string& name) {
  return std::min(time[name], time[name + "_arena"]);
}

/// The benchmarks that compare the library with its peer.
constexpr const char* kComparisons = "^(peer_)?(frames_)?(store|load|import|export)(_arena)?$";

/// The time for each row at ten times the rows over that at the smaller size.
double Growth(double time, double time_for_ten_times_as_many) {
  return time_for_ten_times_as_many / 10 / time;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // With `--warmed_heap`, freed memory stays with the process, for both sides, so that no run pays for fresh
  // pages: the figures that the project's bounds are for. Without it, the allocator runs with its defaults,
  // as a host's does, and only the comparisons with the peer run, as figures named `host_...`: with the
  // defaults, a list of 1,000,000 rows gives its memory back after each load and one of 100,000 does not,
  // so the growth figures would measure the allocator.
  const bool warmed = argc > 1 && std::string_view(argv[argc - 1]) == "--warmed_heap";
  if (warmed) {
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, -1);
    --argc;
  }
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

  Medians time;
  const std::string filter = benchmark::GetBenchmarkFilter();
  benchmark::RunSpecifiedBenchmarks(&time, warmed || !filter.empty() ? filter : kComparisons);

  const char* prefix = warmed ? "" : "host_";
  const double peer_load = PeerTime(time, "peer_load");
  std::printf("%sstore_ratio %.2f\n", prefix, time["store"] / PeerTime(time, "peer_store"));
  std::printf("%sload_ratio %.2f\n", prefix, time["load"] / peer_load);
  std::printf("%simport_ratio %.2f\n", prefix, time["import"] / peer_load);
  std::printf("%sexport_ratio %.2f\n", prefix, time["export"] / peer_load);
  if (warmed) {
    std::printf("heap_per_record %.0f\n", HeapPerProfile());
    std::printf("growth_ratio %.2f\n", Growth(time["load"], time["load_ten_times_as_many"]));
    std::printf("paged_growth_ratio %.2f\n", time.Counter("LoadPackageEntriesByPages/manual_time", "growth"));
  } else {
    std::printf("host_fresh_pages_per_export %.0f\n", FreshPagesOfARepeatedExport());
  }
  std::printf("%sblob_store_ratio %.2f\n", prefix,
              time["frames_store"] / PeerTime(time, "peer_frames_store"));
  std::printf("%sblob_load_ratio %.2f\n", prefix, time["frames_load"] / PeerTime(time, "peer_frames_load"));
  return time.Failed() ? 1 : 0;
}
