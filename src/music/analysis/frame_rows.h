#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace nutmeg::engine {
class ScratchFile;
}

namespace nutmeg::music {

/// A row of floats for each frame of a song, all 0 at first. Where it can, it keeps them in a
/// scratch file and holds only a window of rows around the one last read, so that an hour's rows
/// take no more memory than a song's. Rows are written from any threads, each once, side by side,
/// and then read by one thread at a time.
class FrameRows {
 public:
  FrameRows();
  FrameRows(std::size_t count, std::size_t width);
  FrameRows(FrameRows&&) noexcept;
  FrameRows& operator=(FrameRows&&) noexcept;
  ~FrameRows();

  std::size_t Count() const { return count; }
  std::size_t Width() const { return width; }

  /// Writes whole rows from row `first` on.
  void Write(std::size_t first, std::span<const float> rows);
  /// Row `index`, until the next call.
  std::span<const float> Row(std::size_t index) const;

 private:
  std::size_t count = 0;
  std::size_t width = 0;
  std::unique_ptr<const engine::ScratchFile> file;
  /// Without a file, every row; with one, a window of them.
  mutable std::vector<float> held;
  mutable std::size_t heldFirst = 0;
  mutable std::size_t heldCount = 0;
};

}  // namespace nutmeg::music
