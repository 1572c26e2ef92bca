/*
 * Keeps rows of equal width in one of two ways: whole in memory, or in a scratch file with a
 * window of rows in memory. The constructor settles which, and `Write` and `Row` tell by whether
 * `file` is set. With a file, `Write` goes past the window, so a row must be written before a
 * window that covers it is loaded.
 */
#include "music/analysis/frame_rows.h"

#include <algorithm>
#include <cstdint>

#include "engine/io/files.h"

namespace nutmeg::music {
namespace {

/// The rows held around the one read, about 40 s of frames; a reader goes through the frames
/// in order, looking back and ahead by a few seconds.
constexpr std::size_t windowRows = 4096;

}  // namespace

// These are defined here because `unique_ptr` needs the complete `ScratchFile` to destroy it.
FrameRows::FrameRows() = default;
FrameRows::FrameRows(FrameRows&&) noexcept = default;
FrameRows& FrameRows::operator=(FrameRows&&) noexcept = default;
FrameRows::~FrameRows() = default;

FrameRows::FrameRows(std::size_t count, std::size_t width) : count(count), width(width) {
  const std::size_t bytes = count * width * sizeof(float);
  if (bytes > 0) file = engine::ScratchFile::Open(static_cast<std::int64_t>(bytes));
  if (!file) {
    held.resize(count * width);
    heldCount = count;
  }
}

void FrameRows::Write(std::size_t first, std::span<const float> rows) {
  if (!file) {
    std::ranges::copy(rows, held.begin() + static_cast<std::ptrdiff_t>(first * width));
    return;
  }
  file->Write(static_cast<std::int64_t>(first * width * sizeof(float)),
              {reinterpret_cast<const std::uint8_t*>(rows.data()), rows.size_bytes()});
}

std::span<const float> FrameRows::Row(std::size_t index) const {
  // Without a file the held range spans every row, so this is skipped. With one, half the window
  // lies before the row: in a long song, row 5000 loads rows 2952 to 7047.
  if (index < heldFirst || index >= heldFirst + heldCount) {
    heldFirst = index - std::min(index, windowRows / 2);
    heldCount = std::min(windowRows, count - heldFirst);
    held.resize(heldCount * width);
    file->Read(static_cast<std::int64_t>(heldFirst * width * sizeof(float)),
               {reinterpret_cast<std::uint8_t*>(held.data()), held.size() * sizeof(float)});
  }
  return std::span(held).subspan((index - heldFirst) * width, width);
}

}  // namespace nutmeg::music
