#pragma once

#include "data/files/content.h"
#include "data/files/file_status.h"
#include "data/serial/record_binary.h"
#include "data/serial/record_json.h"
#include "engine/app/host.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace nutmeg::data {

class Transfer;

/// Receives a value and how it went. After a failure the value is null or empty.
template <class T>
using FileResult = std::function<void(T, FileStatus)>;

/// The game's own files and the network: the song cache in the data folder, the loaders, built-in
/// resources, JSON downloads and the save file.
///
/// Every routine reports exactly once, and never throws for a failed transfer. A `fileName` that is
/// not a plain file name reports `Fail`. Time-outs measure stalls, in scaled frame time.
class FileExtend : public Component {
 public:
  /// Seconds without progress after which a download into the cache, or a load, is given up.
  static constexpr int downloadTimeOut = 10;
  static constexpr int loadTimeOut = 5;
  /// Seconds. A shorter clip is refused.
  static constexpr float minSongLength = 60;

  /// Needed only by `AbortDownload` and `Get`.
  static inline ClassWide<Ref<FileExtend>> instance;
  /// The progress, 0..1, in every frame of a download or load.
  static inline ClassWide<Event<float>> OnProcessChanged;
  /// As last read by `IsConnected` or `NetworkType`.
  static inline ClassWide<Reachability> network;
  static inline ClassWide<bool> isConnected;

  /// The path in the data folder; empty for a name that is not a plain file name.
  static std::string FileNameToPath(const std::string& fileName);
  static bool IsConnected();
  /// "Mobile", "Wifi" or "Unknow".
  static std::string NetworkType();

  /// The cached file as `Bytes` or an `AudioClipPtr`, downloaded from `url` first when it is
  /// missing. A copy that does not load is deleted.
  template <class T>
  static Routine DOGet(FileResult<T> result, std::string url, std::string fileName) {
    return GetContent(contentKindOf<T>, Typed(result), url, fileName);
  }
  /// The cached file, else what is at `url`, without caching it. A copy that does not load is
  /// deleted, whatever the last two arguments say.
  template <class T>
  static Routine DOLoad(FileResult<T> result, std::string url, std::string fileName,
                        int /*timeOut*/ = downloadTimeOut, bool /*deleteIfError*/ = true) {
    return LoadContent(contentKindOf<T>, Typed(result), url, fileName);
  }
  /// Reports the path of the cached file. There is one download at a time: a new one stops the one
  /// under way, which reports `Fail`. Only a whole file ever appears in the cache.
  static Routine DODownload(FileResult<std::string> result, std::string url, std::string fileName,
                            int timeOut = downloadTimeOut);
  static void AbortDownload();

  /// Each reads the cached file when there is one, else `url`.
  static Routine DOLoadAudioClip(FileResult<AudioClipPtr> result, std::string url,
                                 std::string fileName, bool deleteIfError);
  static Routine DOLoadBytes(FileResult<Bytes> result, std::string url, std::string fileName,
                             bool deleteIfError);
  static Routine DOLoadTexture(FileResult<TexturePtr> result, std::string url);
  /// The whole picture, with its pivot at the lower left corner; or null.
  static Routine DOLoadSprite(std::string url, std::function<void(SpritePtr)> result);

  /// A built-in resource as `Bytes`, a `std::string`, an `AudioClipPtr` or a `TexturePtr`.
  template <class T>
  static Routine DOLoadRes(FileResult<T> result, std::string fileName) {
    return LoadResource(contentKindOf<T>, Typed(result), fileName);
  }
  /// A cached file as `Bytes`, a `std::string` or an `AudioClipPtr` of any length.
  template <class T>
  static Routine DoLoadFile(FileResult<T> result, std::string fileName, bool deleteIfError,
                            int timeOut) {
    return LoadCachedFile(contentKindOf<T>, Typed(result), fileName, deleteIfError, timeOut);
  }
  /// Starts `DOGet`, or without an address `DOLoadRes`, on the component.
  template <class T>
  static void Get(FileResult<T> result, const std::string& url, const std::string& fileName) {
    if (!instance) return;
    instance->StartRoutine(url.empty() ? DOLoadRes(result, fileName)
                                       : DOGet(result, url, fileName));
  }

  /// The JSON document at `url`, read into a new record.
  template <class T>
  static Routine DODownloadJson(FileResult<std::shared_ptr<T>> result, std::string url) {
    const auto record = std::make_shared<T>();
    const auto parse = [record](std::string_view text) { ReadJson(text, *record); };
    const auto report = [record, result](FileStatus status) {
      Notify(result, status == FileStatus::Success ? record : nullptr, status);
    };
    return DownloadDocument(url, parse, report);
  }

  /// A failure is only logged.
  static void Delete(const std::string& path);
  static void DeleteData(const std::string& fileName) { Delete(fileName); }
  static void Save(const std::function<void(FileStatus)>& status, const std::string& path,
                   const Bytes& fileBytes);
  /// Throws when the file cannot be written.
  template <class T>
  static void SaveItemJson(const T& data, const std::string& path) {
    CreateTextFile(path, ToJson(data));
  }
  /// The last three pieces of an address; empty when it has fewer.
  static std::string HideUrl(const std::string& url);

  /// The path of the save file of that name.
  static std::string SavePath(const std::string& fileName);
  /// Replaces the save file in one step. A failure is logged, and leaves the old file as it was.
  /// A file that `LoadData` could not read is first moved aside, to NAME.gd.unreadable-N.
  template <class T>
  static void SaveData(const std::string& fileName, const T& data) {
    WriteSave(fileName, [&] { return ToBinary(data); });
  }
  /// Null, with a log line, when the file is missing or cannot be read as a `T`.
  template <class T>
  static std::shared_ptr<T> LoadData(const std::string& fileName) {
    std::shared_ptr<T> data;
    ReadSave(fileName, [&](const Bytes& bytes) { data = FromBinary<T>(bytes); });
    return data;
  }

 protected:
  void OnCreate() override { instance = this; }

 private:
  using ContentResult = FileResult<Content>;

  template <class T>
  static ContentResult Typed(FileResult<T> result) {
    return
        [result](Content content, FileStatus status) { Notify(result, content.Take<T>(), status); };
  }

  static Routine GetContent(ContentKind kind, ContentResult result, std::string url,
                            std::string fileName);
  static Routine LoadContent(ContentKind kind, ContentResult result, std::string url,
                             std::string fileName);
  static Routine LoadResource(ContentKind kind, ContentResult result, std::string fileName);
  static Routine LoadCachedFile(ContentKind kind, ContentResult result, std::string fileName,
                                bool deleteIfError, int timeOut);
  static Routine DownloadDocument(std::string url, std::function<void(std::string_view)> parse,
                                  std::function<void(FileStatus)> report);
  static void CreateTextFile(const std::string& path, const std::string& text);
  static void WriteSave(const std::string& fileName, const std::function<Bytes()>& encode);
  static void ReadSave(const std::string& fileName,
                       const std::function<void(const Bytes&)>& decode);

  /// The latest download into the cache. Its routine owns it.
  static inline ClassWide<std::weak_ptr<Transfer>> request;
};

}  // namespace nutmeg::data
