#pragma once

#include <map>

#include "data/files/file_extend.h"

namespace nutmeg::data {

/// The older web and file helper. Unlike `FileExtend` its callbacks take the status first, its
/// transfers are independent of each other, it accepts songs of any length, and it can POST.
///
/// Files load as `Bytes`, a `std::string`, an `AudioClipPtr` or a `TexturePtr`. Every routine
/// reports exactly once; times are seconds of scaled frame time.
class WWWHelper : public Component {
 public:
  enum class Status : int {
    Connecting = 0,
    Success = 1,
    Opening = 2,
    Downloading = 400,
    NoInternet = 401,
    TimeOut = 402,
    Unauthorized = 403,
    FileNotFound = 404,
    PasserError = 405,
    UrlNotExit = 406,
    UnknowError = 407,
  };

  template <class T>
  using Result = std::function<void(Status, T)>;
  using SpriteResult = std::function<void(SpritePtr)>;
  using Headers = std::map<std::string, std::string>;

  static constexpr char TAG[] = "[WWWHelper] ";

  static inline ClassWide<Ref<WWWHelper>> instance;
  static inline ClassWide<bool> isConnected;
  /// (`Downloading` or `Opening`, progress 0..1), whenever the progress has changed.
  static inline ClassWide<Event<Status, float>> OnProcessChanged;

  // These four start their routine on the component; without it they report a failure.

  template <class T>
  static void GetContent(Result<T> result, std::string url, std::string fileName, bool autoRetry) {
    if (!Start(DoGetContent(result, url, fileName, autoRetry))) Refuse(result);
  }
  template <class T>
  static void LoadFile(Result<T> result, std::string path, bool deleteIfError, float timeOut) {
    if (!Start(DoLoadFile(result, path, deleteIfError, timeOut))) Refuse(result);
  }
  template <class T>
  static void Post(std::string url, Bytes bytesData, Headers headersData,
                   Result<std::shared_ptr<T>> result, float timeOut) {
    if (!Start(DoPost(url, bytesData, headersData, result, timeOut))) Refuse(result);
  }
  static void DownloadImg(const std::string& url, const SpriteResult& result);

  /// The cached file, fetched first when it is missing. With `autoRetry` a failure is followed by
  /// one more try, 3 s later.
  template <class T>
  static Routine DoGetContent(Result<T> result, std::string url, std::string fileName,
                              bool autoRetry) {
    return GetWithRetry(contentKindOf<T>, Typed(result), url, fileName, autoRetry);
  }
  template <class T>
  static Routine DoGetContent(Result<T> result, std::string url, std::string fileName,
                              float timeOut) {
    return GetOnce(contentKindOf<T>, Typed(result), url, fileName, timeOut);
  }
  template <class T>
  static Routine DoLoadFile(Result<T> result, std::string path, bool deleteIfError, float timeOut) {
    return LoadContent(contentKindOf<T>, Typed(result), path, deleteIfError, timeOut);
  }
  /// A built-in text or sound, over the next frames or at once.
  template <class T>
  static Routine DoLoadResource(Result<T> result, std::string fileName) {
    return LoadResource(contentKindOf<T>, Typed(result), fileName);
  }
  template <class T>
  static Routine DoLoadResourceSync(Result<T> result, std::string fileName) {
    return LoadResourceAtOnce(contentKindOf<T>, Typed(result), fileName);
  }

  template <class T>
  static Routine DoDownloadJson(Result<std::shared_ptr<T>> result, std::string url) {
    return DownloadDocument(url, DocumentFor(result));
  }
  /// The answer is JSON. `timeOut` limits the whole exchange.
  template <class T>
  static Routine DoPost(std::string url, Bytes bytesData, Headers headersData,
                        Result<std::shared_ptr<T>> result, float timeOut) {
    return PostForDocument(url, bytesData, headersData, DocumentFor(result), timeOut);
  }

  /// The whole picture, with its pivot at the centre; or null.
  static Routine DoDownloadSprite(std::string url, SpriteResult result);
  static Routine DoLoadSprite(std::string path, SpriteResult result);

  template <class T>
  static void SaveItemInfo(const T& data, const std::string& path) {
    FileExtend::SaveItemJson(data, path);
  }
  /// For a file of the data folder.
  static void Delete(const std::string& fileName);
  static bool IsExit(const std::string& fileName);
  static std::string HideUrl(const std::string& url) { return FileExtend::HideUrl(url); }

  static bool IsConnected();
  /// "3G", "Wifi" or "Unknow", by what `IsConnected` last found.
  static std::string GetNetworkType();

  Reachability network = Reachability::NotReachable;
  Status status = Status::Connecting;
  std::string noInternetNotice = "Please check your internet connection...";
  std::string networkType;

 protected:
  void OnCreate() override { instance = this; }

 private:
  using ContentResult = Result<Content>;

  /// A record that is waiting for its JSON text.
  struct Document {
    std::function<void(std::string_view)> parse;
    std::function<void(Status)> report;

    /// Parses and reports. A failure is logged after `errorPrefix`.
    void Deliver(std::string_view text, const std::string& errorPrefix) const;
  };

  template <class T>
  static void Refuse(const Result<T>& result, Status status = Status::UnknowError) {
    Notify(result, status, T());
  }
  template <class T>
  static ContentResult Typed(Result<T> result) {
    return [result](Status status, Content content) { Notify(result, status, content.Take<T>()); };
  }
  template <class T>
  static Document DocumentFor(Result<std::shared_ptr<T>> result) {
    const auto record = std::make_shared<T>();
    return {[record](std::string_view text) { ReadJson(text, *record); },
            [record, result](Status status) {
              Notify(result, status, status == Status::Success ? record : nullptr);
            }};
  }

  static bool Start(Routine routine);
  static Routine GetWithRetry(ContentKind kind, ContentResult result, std::string url,
                              std::string fileName, bool autoRetry);
  static Routine GetOnce(ContentKind kind, ContentResult result, std::string url,
                         std::string fileName, float timeOut);
  static Routine LoadContent(ContentKind kind, ContentResult result, std::string path,
                             bool deleteIfError, float timeOut);
  static Routine LoadResource(ContentKind kind, ContentResult result, std::string fileName);
  static Routine LoadResourceAtOnce(ContentKind kind, ContentResult result, std::string fileName);
  static Routine DownloadDocument(std::string url, Document document);
  static Routine PostForDocument(std::string url, Bytes body, Headers headers, Document document,
                                 float timeOut);
};

}  // namespace nutmeg::data
