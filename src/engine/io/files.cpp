/*
 * Reads whole files, replaces them in one step and keeps nameless temporary ones, on top of POSIX
 * descriptors. `Files::Write` runs through `PendingFile`: the constructor claims a locked
 * temporary file beside the target, `Append` fills it, and `Commit` syncs it and renames it over
 * the target. Destroyed before that, it deletes the temporary file. The reads in `Files` report
 * failure by an empty result, while its writes throw. `ScratchFile` works by explicit offsets on a
 * file that has no name.
 */
#include "engine/io/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/app/device.h"

namespace nutmeg::engine {
namespace {

namespace fs = std::filesystem;

/// 255 bytes, less room for the temporary ending.
constexpr std::size_t maxNameLength = 240;
constexpr int maxWritersOfOneFile = 16;

// Takes `errno` as the failed call left it, so nothing that could change it should run in between.
[[noreturn]] void ThrowLastError(const std::string& path) {
  throw std::system_error(errno, std::generic_category(), path);
}

// Made absolute first, so that a bare "a.txt" gives the working folder and not an empty path.
std::string FolderOf(const std::string& path) { return fs::absolute(path).parent_path(); }

template <class Content>
std::optional<Content> ReadWhole(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  std::ifstream file;
  if (!error) file.open(path, std::ios::binary);
  if (!file.is_open()) return {};
  Content content(size, 0);
  // A file that has shrunk since its size was taken fails here and gives nothing; one that has
  // grown is cut at the old size. An empty file gives empty content, not nothing.
  if (!file.read(reinterpret_cast<char*>(content.data()), std::ssize(content))) return {};
  return content;
}

/// Opens `path` for this writer alone; -1 when another one has it. A file that a killed writer left
/// behind is taken over, so such leftovers never pile up.
int Claim(const std::string& path) {
  // Not truncated yet: until the lock is held, the content may belong to another writer. A
  // symbolic link under this name is refused.
  const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (descriptor < 0) ThrowLastError(path);
  // Only a lock held elsewhere counts as taken. Where the file system has no locks at all, the
  // writer goes on without one.
  const bool isTaken = flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  struct stat opened{}, named{};
  // The other writer may have renamed the file between our opening and our locking it.
  if (!isTaken && fstat(descriptor, &opened) == 0 && stat(path.c_str(), &named) == 0 &&
      opened.st_ino == named.st_ino && ftruncate(descriptor, 0) == 0) {
    return descriptor;
  }
  close(descriptor);
  return -1;
}

/// Whether `path` lies below `folder`, as they are on the disk.
bool LiesBelow(const fs::path& path, const fs::path& folder) {
  std::error_code pathError, folderError;
  const fs::path file = fs::weakly_canonical(path, pathError);
  // Links are resolved before comparing. Below /data, the path /data/a/b gives "a/b"; /data itself
  // gives "." and /other gives "../other", and both are refused.
  const fs::path inside = file.lexically_relative(fs::weakly_canonical(folder, folderError));
  return !pathError && !folderError && !inside.empty() && inside != "." && *inside.begin() != "..";
}

/// Makes a rename in `folder` survive a loss of power, where the file system can.
void SyncFolder(const std::string& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Failures are passed over here, because the rename has already put the new content in place.
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

}  // namespace

std::string Files::InDataFolder(std::string_view name) {
  return Device::Paths().data + "/" + std::string(name);
}

bool Files::IsPlainName(std::string_view name) {
  // Compared as unsigned, since the bytes of a UTF-8 letter may be negative as plain `char` and
  // would then pass for control characters.
  const auto isForbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; };
  return !name.empty() && name.size() <= maxNameLength && name != "." && name != ".." &&
         std::none_of(name.begin(), name.end(), isForbidden);
}

bool Files::Exists(const std::string& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

std::optional<Bytes> Files::Read(const std::string& path) { return ReadWhole<Bytes>(path); }

std::optional<std::string> Files::ReadText(const std::string& path) {
  return ReadWhole<std::string>(path);
}

void Files::Write(const std::string& path, std::span<const std::uint8_t> bytes) {
  PendingFile file(path);
  file.Append(bytes);
  file.Commit();
}

void Files::Write(const std::string& path, std::string_view text) {
  Write(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void Files::Remove(const std::string& path) {
  if (unlink(path.c_str()) != 0 && errno != ENOENT) ThrowLastError(path);
}

void Files::RemoveInDataFolder(const std::string& path) {
  const fs::path dataFolder = Device::Paths().data;
  if (!Exists(path) || !LiesBelow(path, dataFolder)) return;
  std::error_code ignored;
  fs::remove(path, ignored);
  // Only an empty folder goes.
  if (const fs::path folder = fs::path(path).parent_path(); LiesBelow(folder, dataFolder)) {
    fs::remove(folder, ignored);
  }
}

void Files::Rename(const std::string& from, const std::string& to) { fs::rename(from, to); }

void Files::MakeFolders(const std::string& path) { fs::create_directories(path); }

PendingFile::PendingFile(std::string finalPath) : path(std::move(finalPath)) {
  Files::MakeFolders(FolderOf(path));
  // Tries "name.0.tmp", "name.1.tmp" and so on up to 15, so that several writers can prepare the
  // same file at once; the last to commit wins. The names lie beside the target because a rename
  // replaces in one step only within one file system.
  for (int writer = 0; descriptor < 0; ++writer) {
    if (writer == maxWritersOfOneFile) ThrowLastError(path);
    temporaryPath = path + "." + std::to_string(writer) + ".tmp";
    descriptor = Claim(temporaryPath);
  }
}

PendingFile::~PendingFile() {
  if (descriptor < 0) return;
  // Deleted while the lock is still held. Once it is closed, another writer could claim the name
  // and would lose its file.
  unlink(temporaryPath.c_str());
  close(descriptor);
}

void PendingFile::Append(std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    // May take only a part, say 60 of 100 bytes, or be interrupted by a signal; the loop then goes
    // on with what is left.
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) ThrowLastError(path);
    if (written > 0) bytes = bytes.subspan(written);
  }
}

void PendingFile::Commit() {
  // Synced before the rename, or a loss of power could leave the final name on content that never
  // reached the disk.
  if (fsync(descriptor) != 0) ThrowLastError(path);
  Files::Rename(temporaryPath, path);
  // From here on the destructor has nothing to do. If the sync or the rename throws, the
  // descriptor is still set and the temporary file is deleted.
  close(std::exchange(descriptor, -1));
  SyncFolder(FolderOf(path));
}

std::unique_ptr<ScratchFile> ScratchFile::Open(std::int64_t size) {
  std::error_code error;
  const fs::path folder = fs::temp_directory_path(error);
  if (error) return nullptr;
  const int descriptor = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor < 0) return nullptr;
  // Owned before the space is reserved, so that a failure there closes the descriptor.
  auto file = std::unique_ptr<ScratchFile>(new ScratchFile(descriptor));
  // Taken at once, so that no write can find the disk full later.
  if (size > 0 && posix_fallocate(descriptor, 0, size) != 0) return nullptr;
  return file;
}

ScratchFile::~ScratchFile() { close(descriptor); }

void ScratchFile::Write(std::int64_t offset, std::span<const std::uint8_t> bytes) const {
  while (!bytes.empty()) {
    // The offset goes with the call and the descriptor's shared position stays unused, which is
    // what lets several threads work at once.
    const ssize_t written = pwrite(descriptor, bytes.data(), bytes.size(), offset);
    if (written < 0 && errno != EINTR) ThrowLastError("a scratch file");
    if (written > 0) {
      bytes = bytes.subspan(written);
      offset += written;
    }
  }
}

void ScratchFile::Read(std::int64_t offset, std::span<std::uint8_t> bytes) const {
  while (!bytes.empty()) {
    const ssize_t read = pread(descriptor, bytes.data(), bytes.size(), offset);
    if (read < 0 && errno != EINTR) ThrowLastError("a scratch file");
    // Past what was written, it reads as zeros.
    if (read == 0) {
      std::ranges::fill(bytes, 0);
      return;
    }
    if (read > 0) {
      bytes = bytes.subspan(read);
      offset += read;
    }
  }
}

}  // namespace nutmeg::engine
