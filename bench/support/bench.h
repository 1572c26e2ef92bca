#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "engine/app/app.h"
#include "host/common/temporary_folder.h"
#include "host/headless/headless_host.h"

namespace nutmeg::bench {

inline constexpr float frameTime = 1.f / 60;

/// A running `App` with an empty scene, on the headless host.
struct EmptyGame {
  host::TemporaryFolder dataFolder;
  host::HeadlessHost host{dataFolder.Path()};
  App app{host};
};

/// How often this thread has called `new` so far.
std::int64_t AllocationCount();
/// How many blocks from `new` the process holds now, on every thread.
std::int64_t LiveAllocationCount();
/// The process's resident memory now, and at its highest, in megabytes.
double ResidentMegabytes();
double PeakResidentMegabytes();
/// The processor time that this thread has used, in seconds.
double ThreadSeconds();

/// Reports a figure that should be at most `target`; scripts/bench prints the two side by side.
/// `name` says what it is, with its unit.
void Report(benchmark::State& state, const std::string& name, double value, double target);

/// Steps one frame for each iteration, and reports its mean cost and its allocations.
void MeasureFrames(benchmark::State& state, host::HeadlessHost& host, double targetMilliseconds);

}  // namespace nutmeg::bench
