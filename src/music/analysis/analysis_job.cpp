/*
 * Runs an analysis in slices on a few threads, which draw slice numbers from one shared counter
 * and report progress after each slice.
 */
#include "music/analysis/analysis_job.h"

#include <algorithm>
#include <future>
#include <thread>
#include <vector>

namespace nutmeg::music {

unsigned AnalysisJob::WorkerCount() {
  return std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
}

void AnalysisJob::Advance(float share) {
  if (cancelled) throw AnalysisCancelled{};
  progress += share;
}

void AnalysisJob::ForSlices(std::size_t count, std::size_t slices, float share,
                            const std::function<void(std::size_t, std::size_t)>& work) {
  std::atomic<std::size_t> next = 0;
  const auto takeSlices = [&] {
    for (std::size_t slice = next++; slice < slices; slice = next++) {
      // Neighbours share a bound, so nothing is skipped or done twice: 10 items in 4 slices give
      // 0-2, 2-5, 5-7, 7-10.
      work(count * slice / slices, count * (slice + 1) / slices);
      Advance(share / static_cast<float>(slices));
    }
  };
  std::vector<std::future<void>> helpers;
  while (helpers.size() + 1 < std::min<std::size_t>(WorkerCount(), slices)) {
    helpers.push_back(std::async(std::launch::async, takeSlices));
  }
  takeSlices();
  // get() rethrows what a helper threw, AnalysisCancelled included.
  for (auto& helper : helpers) helper.get();
}

}  // namespace nutmeg::music
