#include "support/bench.h"

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <new>

namespace {

thread_local std::int64_t allocations = 0;
std::atomic<std::int64_t> liveAllocations = 0;

double StatusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  }
  throw std::runtime_error("The system does not report " + field);
}

}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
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
    allocated += AllocationCount() - before;
  }
  const double seconds = (ThreadSeconds() - start) / static_cast<double>(state.iterations());
  Report(state, "ms a frame", seconds * 1000, targetMilliseconds);
  Report(state, "allocations", static_cast<double>(allocated), 0);
}

}  // namespace nutmeg::bench
