/*
 * Fetches, caches and loads files in routines that hand a value and a status to a callback. A
 * cached load goes from GetContent to DODownload, when the data folder lacks the file, and then to
 * LoadContent, which picks the loader by kind. The loaders for bytes and sound take the cached
 * copy before the address and can delete a copy that proves bad. The latest download is shared
 * through a weak pointer, so that a new one can abort it. Routines take their strings by value,
 * because they go on after the caller's own may be gone.
 */
#include "data/files/file_extend.h"

#include <fmt/core.h>

#include <system_error>

#include "data/files/transfer.h"
#include "engine/app/device.h"
#include "engine/base/text.h"
#include "engine/io/files.h"

namespace nutmeg::data {
namespace {

/// Seconds between a clip's arrival and its check.
constexpr float clipSettleTime = 0.5f;

template <class T>
void Refuse(const FileResult<T>& result, FileStatus status = FileStatus::Fail) {
  Notify(result, T(), status);
}

void AnnounceProgress(float progress) { FileExtend::OnProcessChanged(progress); }

/// Stage ids come from the network and from the save file, and must not lead out of the cache.
bool CheckName(std::string_view operation, const std::string& fileName) {
  if (Files::IsPlainName(fileName)) return true;
  Log::Error(fmt::format("[FileHelper] {}: \"{}\" is not a plain file name", operation, fileName));
  return false;
}

bool CheckAddress(std::string_view operation, const std::string& url) {
  if (url.empty()) Log::Error(fmt::format("[FileHelper] {}: url is Null or empty", operation));
  return !url.empty();
}

// The cached copy wins, then a path that starts with a slash is turned into a file address, and
// anything else is returned unchanged. The loaders can therefore be given a network address or a
// path as url.
std::string CachedCopyOr(const std::string& url, const std::string& path) {
  if (Files::Exists(path)) return Transfer::AddressOfFile(path);
  // The note file of a player's own song is named by its bare path.
  return url.starts_with('/') ? Transfer::AddressOfFile(url) : url;
}

}  // namespace

std::string FileExtend::FileNameToPath(const std::string& fileName) {
  return Files::IsPlainName(fileName) ? Files::InDataFolder(fileName) : "";
}

bool FileExtend::IsConnected() {
  network = Device::Network();
  // Assigns and returns in one step. Both shared fields are refreshed here, whereas NetworkType
  // refreshes only network.
  return isConnected = network != Reachability::NotReachable;
}

std::string FileExtend::NetworkType() {
  network = Device::Network();
  if (network == Reachability::CarrierNetwork) return "Mobile";
  return network == Reachability::LocalNetwork ? "Wifi" : "Unknow";
}

// The cache

Routine FileExtend::GetContent(ContentKind kind, ContentResult result, std::string url,
                               std::string fileName) {
  if (!CheckName("DOGet", fileName)) co_return Refuse(result);
  const std::string path = FileNameToPath(fileName);
  if (Files::Exists(path)) {
    Log::Info("[FileHelper] DOGet: " + fileName + " is exit -> load");
  } else {
    Log::Info("[FileHelper] DOGet: fileName is not exit -> download");
    FileStatus download = FileStatus::Download;
    // The lambda writes to a local of this routine, which stays alive while it waits. A failed
    // download passes its own status on, so the caller can tell a TimeOut from a Fail.
    co_await DODownload([&](std::string, FileStatus status) { download = status; }, url, fileName);
    if (download != FileStatus::Success) co_return Refuse(result, download);
  }
  co_await LoadContent(kind, result, path, fileName);
}

Routine FileExtend::DODownload(FileResult<std::string> result, std::string url,
                               std::string fileName, int timeOut) {
  if (!CheckName("DODownloadFile", fileName)) co_return Refuse(result);
  const std::string path = FileNameToPath(fileName);
  // A cached file is reported before AbortDownload is reached, so asking for one does not disturb
  // a download under way. An empty url, however, is refused only after the abort.
  if (Files::Exists(path)) co_return Notify(result, path, FileStatus::Success);
  AbortDownload();
  if (!CheckAddress("DODownloadFile", url)) co_return Refuse(result);

  Log::Info("[FileHelper] DODownloadFile->url: " + url);
  std::shared_ptr<Transfer> transfer;
  // A request that cannot even be set up is reported as Exception, apart from one that fails on
  // its way.
  try {
    transfer = std::make_shared<Transfer>(url, WebRequest::Options{WebRequest::Into::File, path});
  } catch (const std::exception& failure) {
    Log::Error(fmt::format("[FileHelper] DODownloadFile -> WebRequest: {}", failure.what()));
    co_return Refuse(result, FileStatus::Exception);
  }
  // Only a weak pointer is shared. The local one owns the transfer while this routine runs, and
  // request does not prolong its life.
  request = transfer;
  co_await transfer->Watch(static_cast<float>(timeOut), AnnounceProgress);

  // Tested before Failed, so that a transfer for which both hold is reported as TimeOut.
  if (transfer->TimedOut()) {
    Log::Error("[FileHelper] DODownloadFile -> TimeOut: " + path);
    Refuse(result, FileStatus::TimeOut);
  } else if (transfer->Failed()) {
    Log::Error("[FileHelper] DODownloadFile -> request error: " + transfer->request.Error() + " " +
               url);
    Refuse(result);
  } else {
    Log::Info("Successfully downloaded and saved to " + path + "\n url: " + url);
    Notify(result, path, FileStatus::Success);
  }
}

void FileExtend::AbortDownload() {
  const std::shared_ptr<Transfer> running = request.lock();
  // Locking gives a strong pointer that keeps the transfer alive through the abort. Nothing
  // happens without a component, without a live transfer or once the request is done.
  if (!instance || !running || running->request.IsDone()) return;
  running->request.Abort();
  Log::Info("[FileHelper] AbortDownload");
}

// The loaders

Routine FileExtend::LoadContent(ContentKind kind, ContentResult result, std::string url,
                                std::string fileName) {
  // Only bytes and sound have a loader here; a request for text or a texture ends in Fail. Both
  // loaders are told to delete a bad copy.
  if (kind == ContentKind::Bytes) {
    co_await DOLoadBytes(result, url, fileName, true);
  } else if (kind == ContentKind::AudioClip) {
    co_await DOLoadAudioClip(result, url, fileName, true);
  } else {
    Refuse(result);
  }
}

Routine FileExtend::DOLoadBytes(FileResult<Bytes> result, std::string url, std::string fileName,
                                bool deleteIfError) {
  if (!CheckAddress("DOLoadBytes", url) || !CheckName("DOLoadBytes", fileName)) {
    co_return Refuse(result);
  }
  Log::Info("[FileHelper] DOLoadBytes: " + url);
  const std::string path = FileNameToPath(fileName);
  url = CachedCopyOr(url, path);
  Transfer transfer(url, ContentKind::Bytes);
  co_await transfer.Finish();

  // An empty body counts as an error too, but reports NotFound instead of Fail. Delete does
  // nothing when the bytes came from the network and no cached copy exists.
  if (transfer.Failed() || transfer.request.Body().empty()) {
    Log::Error("[FileHelper] DOLoadBytes FAIL: " + transfer.request.Error() + "\n" + url);
    if (deleteIfError) Delete(path);
    co_return Refuse(result, transfer.Failed() ? FileStatus::Fail : FileStatus::NotFound);
  }
  Log::Info("[FileHelper] DOLoadBytes DONE " + url);
  Notify(result, transfer.request.Body(), FileStatus::Success);
}

Routine FileExtend::DOLoadAudioClip(FileResult<AudioClipPtr> result, std::string url,
                                    std::string fileName, bool deleteIfError) {
  if (!CheckAddress("DOLoadAudioClip", url) || !CheckName("DOLoadAudioClip", fileName)) {
    co_return Refuse(result);
  }
  const std::string path = FileNameToPath(fileName);
  url = CachedCopyOr(url, path);
  // Shared by the failures from here on. It captures this routine's locals by reference, so it may
  // only be called while the routine runs.
  const auto fail = [&](const std::string& message, FileStatus status = FileStatus::Fail) {
    Log::Error(message);
    // Before the report, so that a caller who tries again at once does not find the bad copy.
    if (deleteIfError) Delete(path);
    Refuse(result, status);
  };
  Transfer transfer(url, ContentKind::AudioClip);
  co_await transfer.Watch(loadTimeOut, AnnounceProgress);

  if (transfer.TimedOut()) {
    co_return fail("[FileHelper] DOLoadAudioClip: " + url + " TimeOut", FileStatus::TimeOut);
  }
  if (transfer.Failed()) {
    co_return fail("[FileHelper] DOLoadAudioClip: " + transfer.request.Error() + "\n" + url);
  }
  const AudioClipPtr clip = transfer.request.Clip();
  if (!clip) co_return fail("[FileHelper] DOLoadAudioClip -> clip null:" + url);

  co_await Seconds(clipSettleTime);
  // A clip of 59.9 seconds is refused, and its cached copy deleted if the caller asked for that;
  // one of exactly 60 passes.
  if (clip->Length() < minSongLength) {
    co_return fail(fmt::format("[[FileHelper] DOLoadAudioClip -> samples {} length :{} {}",
                               clip->Samples(), clip->Length(), url));
  }
  Notify(result, clip, FileStatus::Success);
}

Routine FileExtend::DOLoadTexture(FileResult<TexturePtr> result, std::string url) {
  Transfer transfer(url, ContentKind::Texture);
  co_await transfer.Watch(loadTimeOut, AnnounceProgress);

  if (transfer.TimedOut()) {
    Log::Error("[FileHelper] DOLoadTexture: " + url + " TimeOut");
    Refuse(result, FileStatus::TimeOut);
  } else if (transfer.Failed()) {
    Log::Error(transfer.request.Error());
    Refuse(result);
  } else if (!transfer.request.Picture()) {
    Log::Error("[FileHelper] DOLoadTexture: " + url + " is not a picture");
    Refuse(result);
  } else {
    Log::Info("[FileHelper] DOLoadTexture:  " + url);
    Notify(result, transfer.request.Picture(), FileStatus::Success);
  }
}

Routine FileExtend::DOLoadSprite(std::string url, std::function<void(SpritePtr)> result) {
  TexturePtr texture;
  // The status is dropped, so a failure of any kind reaches the caller as a null sprite. The local
  // is filled by the time the wait ends, because the inner routine reports before it finishes.
  co_await DOLoadTexture([&](TexturePtr loaded, FileStatus) { texture = std::move(loaded); }, url);
  Notify(result, texture ? MakeSprite(texture, Vec2(0)) : nullptr);
}

Routine FileExtend::LoadResource(ContentKind kind, ContentResult result, std::string fileName) {
  if (kind == ContentKind::Unsupported) co_return Refuse(result);
  Content content;
  co_await Content::LoadResource(kind, fileName, &content);
  if (!content) {
    Log::Error(Content::MissingResourceText(fileName));
    co_return Refuse(result, FileStatus::NotFound);
  }
  Notify(result, std::move(content), FileStatus::Success);
}

Routine FileExtend::LoadCachedFile(ContentKind kind, ContentResult result, std::string fileName,
                                   bool deleteIfError, int timeOut) {
  const bool isSupported = kind != ContentKind::Unsupported && kind != ContentKind::Texture;
  if (!isSupported || !CheckName("DoLoadFile", fileName)) co_return Refuse(result);
  const std::string path = FileNameToPath(fileName);
  Log::Info("[FileHelper] DoLoadFile -> path: " + path);
  Transfer transfer(Transfer::AddressOfFile(path), kind);
  co_await transfer.Watch(static_cast<float>(timeOut));

  const std::string tag = "[FileHelper] DoLoadFileWWW ";
  if (transfer.TimedOut()) {
    Log::Error(tag + path + " TimeOut");
    co_return Refuse(result, FileStatus::TimeOut);
  }
  if (transfer.Failed()) {
    Log::Error(tag + path + " " + transfer.request.Error());
    co_return Refuse(result);
  }
  if (Content content = transfer.Loaded()) {
    if (kind == ContentKind::Bytes) {
      Log::Info(fmt::format("{}Done {} {}", tag, transfer.request.Body().size(), path));
    }
    co_return Notify(result, std::move(content), FileStatus::Success);
  }
  // Reached when the transfer went through but gave no content. Only then is the file deleted; a
  // time-out or a failed transfer leaves it in place.
  if (deleteIfError) {
    Log::Error(tag + "Error Delete " + path + (kind == ContentKind::Text ? " " : ""));
    Delete(path);
  }
  Refuse(result);
}

Routine FileExtend::DownloadDocument(std::string url, std::function<void(std::string_view)> parse,
                                     std::function<void(FileStatus)> report) {
  Transfer transfer(url, ContentKind::Text);
  co_await transfer.Finish();
  if (transfer.Failed() || transfer.request.Body().empty()) co_return report(FileStatus::Fail);
  // Only the parsing is guarded. With the final report inside the try, an exception from the
  // callback would lead to a second report.
  try {
    parse(transfer.request.BodyText());
  } catch (const std::exception& failure) {
    Log::Error(fmt::format("[FileHelper] DODownloadJson: {}", failure.what()));
    co_return report(FileStatus::Exception);
  }
  report(FileStatus::Success);
}

// Plain files

void FileExtend::Delete(const std::string& path) {
  // Errors stop here, so that a loader which deletes a bad copy still gets to its report.
  try {
    if (Files::Exists(path)) Files::Remove(path);
  } catch (const std::exception& failure) {
    Log::Error(fmt::format("[WWWWHeper] + Delete: {}", failure.what()));
  }
}

void FileExtend::Save(const std::function<void(FileStatus)>& status, const std::string& path,
                      const Bytes& fileBytes) {
  const std::string shownPath = Replace(path, "/", "\\");
  try {
    Files::Write(path, fileBytes);
  } catch (const std::system_error& failure) {
    Log::Warning("Failed To Save Data to: " + shownPath);
    Log::Warning(fmt::format("Error: {}", failure.what()));
    // A denied permission becomes Fail and any other system error NotFound, so a full disk is
    // NotFound as well. Exceptions of other types reach the caller.
    const bool isForbidden = failure.code() == std::errc::permission_denied;
    Notify(status, isForbidden ? FileStatus::Fail : FileStatus::NotFound);
    return;
  }
  Log::Info("Saved Data to: " + shownPath);
  Notify(status, FileStatus::Success);
}

void FileExtend::CreateTextFile(const std::string& path, const std::string& text) {
  Files::Write(path, text);
  Log::Info("File created: " + path);
}

std::string FileExtend::HideUrl(const std::string& url) {
  const std::vector<std::string> pieces = Split(url, '/');
  const std::size_t count = pieces.size();
  // The pieces a, b, c and d give b/c/d, while b and c alone give an empty string. The count is
  // unsigned, so without the test count - 3 would wrap around.
  return count < 3 ? "" : pieces[count - 3] + "/" + pieces[count - 2] + "/" + pieces[count - 1];
}

}  // namespace nutmeg::data
