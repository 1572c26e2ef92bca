/*
 * Takes the benchmarks' measurements and hands them to the benchmark library as counters. The
 * replaced global `new` and `delete` keep a tally of calls for each thread and a tally of live
 * blocks for the process. A process reads its own memory from `/proc/self/status`, while that of a
 * child comes from the usage that the kernel returns when the child is reaped.
 */
#include "support/bench.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <new>

#include "engine/audio/audio_clip.h"
#include "engine/io/files.h"
#include "engine/io/resources.h"

namespace {

// Per thread, so that a difference between two readings leaves out what other threads allocate in
// the meantime.
thread_local std::int64_t allocations = 0;
std::atomic<std::int64_t> liveAllocations = 0;

double StatusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // `stod` skips the blanks and stops at the unit: "VmRSS:   20480 kB" gives 20480, and so 20
    // MB.
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  }
  throw std::runtime_error("The system does not report " + field);
}

}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  // `malloc(0)` may return null, which would pass for a lack of memory here.
  if (void* memory = std::malloc(size ? size : 1)) {
    liveAllocations.fetch_add(1, std::memory_order_relaxed);
    return memory;
  }
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
  if (memory) liveAllocations.fetch_sub(1, std::memory_order_relaxed);
  std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept { operator delete(memory); }

namespace nutmeg::bench {

std::int64_t AllocationCount() { return allocations; }

std::int64_t LiveAllocationCount() { return liveAllocations.load(); }

double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }

double PeakResidentMegabytes() { return StatusMegabytes("VmHWM:"); }

double ThreadSeconds() {
  timespec used{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

namespace {

std::optional<double> PeakOfExited(pid_t child) {
  int status = 0;
  rusage usage{};
  // `wait4` gives the usage of this one child, so earlier children do not raise the figure; Linux
  // counts `ru_maxrss` in kilobytes.
  if (child < 0 || wait4(child, &status, 0, &usage) != child) return std::nullopt;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

std::optional<double> PeakOfChild(const std::function<bool()>& work) {
  const pid_t child = fork();
  // `_exit` leaves alone the exit handlers and unflushed output that the child copied from its
  // parent.
  if (child == 0) _exit(work() ? 0 : 1);
  return PeakOfExited(child);
}

std::optional<double> PeakOfProgram(const std::string& name,
                                    const std::vector<std::string>& arguments) {
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
  std::vector<char*> line{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) line.push_back(const_cast<char*>(argument.c_str()));
  line.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    if (!std::freopen("/dev/null", "w", stdout)) _exit(1);
    execv(program.c_str(), line.data());
    // Reached only when `execv` fails; the nonzero status then makes the result empty.
    _exit(1);
  }
  return PeakOfExited(child);
}

bool WriteSongOfMinutes(const std::string& path, int minutes) {
  const std::string four = path + ".four.mp3";
  std::string command = "(";
  for (const std::string id : {"can_can", "toreador", "korobeiniki"}) {
    command +=
        "lame --quiet --decode -t '" + Resources::Find("tracks/" + id, {".mp3"}).value() + "' -; ";
  }
  // Four minutes of raw 16-bit stereo are 240 * 44100 * 4 = 42,336,000 bytes; `-t` above leaves
  // out the WAV headers, so the decoded songs join as bare samples.
  command +=
      ") | head -c $((240 * 44100 * 4)) | lame --quiet -r -q 7 -b 192 - '" + four + "' 2>/dev/null";
  if (std::system(command.c_str()) != 0) return false;
  // MP3 frames joined end to end are one longer song.
  const Bytes once = Files::Read(four).value_or(Bytes{});
  Files::Remove(four);
  Bytes song;
  for (int i = 0; i < minutes / 4; ++i) song.insert(song.end(), once.begin(), once.end());
  Files::Write(path, song);
  const AudioClipPtr clip = AudioClip::FromFile(path);
  // Minutes that are not a multiple of four fail here: 6 make one copy, about 240 s against the
  // 360 s wanted.
  return clip && clip->Length() >= 60.f * static_cast<float>(minutes);
}

void Report(benchmark::State& state, const std::string& name, double value, double target) {
  state.counters[name] = value;
  state.counters[name + " target"] = target;
}

void MeasureFrames(benchmark::State& state, host::HeadlessHost& host, double targetMilliseconds) {
  constexpr int warmUpFrames = 10;
  for (int i = 0; i < warmUpFrames; ++i) host.Step(frameTime);

  std::int64_t allocated = 0;
  const double start = ThreadSeconds();
  for (auto _ : state) {
    const std::int64_t before = AllocationCount();
    host.Step(frameTime);
    // Summed over all iterations, unlike the time, so a single allocation in any measured frame
    // exceeds the target of 0.
    allocated += AllocationCount() - before;
  }
  const double seconds = (ThreadSeconds() - start) / static_cast<double>(state.iterations());
  Report(state, "ms a frame", seconds * 1000, targetMilliseconds);
  Report(state, "allocations", static_cast<double>(allocated), 0);
}

}  // namespace nutmeg::bench
