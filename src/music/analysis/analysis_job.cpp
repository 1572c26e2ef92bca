#include "music/analysis/analysis_job.h"

#include <algorithm>
#include <future>
#include <thread>
#include <vector>

namespace nutmeg::music {
namespace {

/// Small enough slices for a smooth progress and a prompt cancellation.
constexpr std::size_t sliceCount = 64;

/// Half the cores at most: the game goes on drawing and playing meanwhile.
unsigned WorkerCount() { return std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u); }

}  // namespace

void AnalysisJob::Advance(float share) {
  if (cancelled) throw AnalysisCancelled{};
  progress += share;
}

void AnalysisJob::ForSlices(std::size_t count, float share,
                            const std::function<void(std::size_t, std::size_t)>& work) {
  std::atomic<std::size_t> next = 0;
  const auto takeSlices = [&] {
    for (std::size_t slice = next++; slice < sliceCount; slice = next++) {
      work(count * slice / sliceCount, count * (slice + 1) / sliceCount);
      Advance(share / sliceCount);
    }
  };
  std::vector<std::future<void>> helpers;
  while (helpers.size() + 1 < WorkerCount()) {
    helpers.push_back(std::async(std::launch::async, takeSlices));
  }
  takeSlices();
  for (auto& helper : helpers) helper.get();
}

}  // namespace nutmeg::music
