#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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

/// Runs `work` in a process of its own, begun as a copy of this one, and gives the highest resident
/// memory that process had, in megabytes; nothing when `work` fails. Call it before this process
/// starts threads or an `App`.
std::optional<double> PeakOfChild(const std::function<bool()>& work);
/// The same for a program beside this one, with these arguments; its output is dropped.
std::optional<double> PeakOfProgram(const std::string& name,
                                    const std::vector<std::string>& arguments);

/// Writes an MP3 of `minutes` of music (a multiple of four): three of the game's songs end to
/// end, cut to four minutes and encoded again at 192 kbit/s by LAME, as often as it takes.
/// False when LAME is missing.
bool WriteSongOfMinutes(const std::string& path, int minutes);

/// Reports a figure that should be at most `target`; scripts/bench prints the two side by side.
/// `name` says what it is, with its unit.
void Report(benchmark::State& state, const std::string& name, double value, double target);

/// Steps one frame for each iteration, and reports its mean cost and its allocations.
void MeasureFrames(benchmark::State& state, host::HeadlessHost& host, double targetMilliseconds);

}  // namespace nutmeg::bench
