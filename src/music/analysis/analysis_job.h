#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

namespace nutmeg::music {

/// Ends the work of a job that was cancelled.
struct AnalysisCancelled {};

/// Spreads one analysis over worker threads, and lets any other thread follow or cancel it.
class AnalysisJob {
 public:
  /// Small enough slices for a smooth progress and a prompt cancellation.
  static constexpr std::size_t fewestSlices = 64;

  /// Half the cores at most: the game goes on drawing and playing meanwhile.
  static unsigned WorkerCount();

  /// From 0 to 1; it never goes back.
  float Progress() const { return progress; }
  void Cancel() { cancelled = true; }

  /// Adds `share` to the progress. Throws AnalysisCancelled once the job is cancelled.
  void Advance(float share);

  /// Calls `work(from, to)` for `slices` slices that cover 0 to `count`, side by side, and returns
  /// when all are done. Together they advance the progress by `share`.
  void ForSlices(std::size_t count, std::size_t slices, float share,
                 const std::function<void(std::size_t from, std::size_t to)>& work);
  void ForSlices(std::size_t count, float share,
                 const std::function<void(std::size_t from, std::size_t to)>& work) {
    ForSlices(count, fewestSlices, share, work);
  }

 private:
  std::atomic<float> progress = 0;
  std::atomic<bool> cancelled = false;
};

}  // namespace nutmeg::music
