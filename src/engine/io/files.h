#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/base.h"

namespace nutmeg::engine {

/// Whole files, by path. All but `InDataFolder` and `RemoveInDataFolder` are safe on any thread
/// and need no `App`.
class Files {
 public:
  /// The path of `name` in the folder that the game keeps between launches.
  static std::string InDataFolder(std::string_view name);
  /// Whether `name` can only mean a file directly inside a folder: not empty, no slash of either
  /// kind, no control character, not "." or "..", and short enough for the file system.
  static bool IsPlainName(std::string_view name);

  /// Whether it is there, and is an ordinary file.
  static bool Exists(const std::string& path);
  /// Nothing when it is not an ordinary file, or cannot be read.
  static std::optional<Bytes> Read(const std::string& path);
  static std::optional<std::string> ReadText(const std::string& path);

  // The rest throw `std::system_error` when they fail.

  /// Writes under a temporary name, syncs and renames: whatever happens, `path` holds the old
  /// content or the new, whole. Makes the folders on the way.
  static void Write(const std::string& path, std::span<const std::uint8_t> bytes);
  static void Write(const std::string& path, std::string_view text);
  /// Nothing when there is no such file.
  static void Remove(const std::string& path);
  /// Removes a file that lies below the data folder, then the folder that held it if that is left
  /// empty and is not the data folder itself. A path that leads elsewhere is left alone, and a
  /// failure is ignored.
  static void RemoveInDataFolder(const std::string& path);
  static void Rename(const std::string& from, const std::string& to);
  static void MakeFolders(const std::string& path);
};

/// A file written piece by piece, which appears under its name only when it is committed.
/// Throws `std::system_error`.
class PendingFile {
 public:
  explicit PendingFile(std::string path);
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  /// Leaves nothing behind unless committed.
  ~PendingFile();

  void Append(std::span<const std::uint8_t> bytes);
  void Commit();

 private:
  std::string path;
  std::string temporaryPath;
  int descriptor = -1;
};

/// A file without a name in the system's folder for temporary files, which is gone once it is
/// closed, even after a crash: for what is too large to hold in memory and is needed only for a
/// while. Any thread may read and write it, and several at once where they do not overlap.
class ScratchFile {
 public:
  /// Nothing when there is no room for `size` bytes, or no such file can be made.
  static std::unique_ptr<ScratchFile> Open(std::int64_t size);
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  ~ScratchFile();

  /// Throws `std::system_error`.
  void Write(std::int64_t offset, std::span<const std::uint8_t> bytes) const;
  void Read(std::int64_t offset, std::span<std::uint8_t> bytes) const;

 private:
  explicit ScratchFile(int descriptor) : descriptor(descriptor) {}

  int descriptor;
};

}  // namespace nutmeg::engine
