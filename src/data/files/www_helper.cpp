/*
 * Fetches, caches and decodes files, posts for JSON and loads pictures, and reports each outcome
 * through a callback. A cached get passes through GetWithRetry, GetOnce and LoadContent: the
 * download is written to disk and then read back from there, so fresh and cached files are decoded
 * the same way. JSON goes to a Document, which parses first and reports afterwards. Start() needs
 * the component, so that must exist before calls that go through it.
 */
#include "data/files/www_helper.h"

#include <fmt/core.h>

#include "data/files/transfer.h"
#include "engine/app/device.h"
#include "engine/base/text.h"
#include "engine/io/files.h"

namespace nutmeg::data {
namespace {

using Status = WWWHelper::Status;

// Seconds.
constexpr float firstTryTimeOut = 2.5f;
constexpr float secondTryTimeOut = 5;
constexpr float fileTimeOut = 5;
constexpr int retryDelay = 3;

void Inform(const std::string& text) { Log::Info(WWWHelper::TAG + text); }
void Complain(const std::string& text) { Log::Error(WWWHelper::TAG + text); }

// Goes by the wording of the error text. GetOnce reports such a failure as NoInternet,
// PostForDocument as UrlNotExit.
bool IsUnknownHost(const std::string& error) {
  return Contains(error, "Couldn't resolve host name");
}

// The kinds that load as built-in resources. A texture is not among them, so asking for one ends
// as FileNotFound.
bool IsResourceKind(ContentKind kind) {
  return kind == ContentKind::Bytes || kind == ContentKind::Text || kind == ContentKind::AudioClip;
}

// The returned function keeps the last progress in itself, starting at 0: of 0, 0, 0.4, 0.4, 1 it
// announces 0.4 and 1.
std::function<void(float)> AnnounceChanges(Status activity) {
  return [activity, last = 0.f](float progress) mutable {
    if (std::exchange(last, progress) != progress) WWWHelper::OnProcessChanged(activity, progress);
  };
}

bool LogAndFind(const std::string& path) {
  const bool exists = Files::Exists(path);
  Inform("DoLoadFile " + path + (exists ? "\nTrue" : "\nFalse"));
  return exists;
}

// A failed write is logged and goes no further; if it leaves no file, LoadContent reports
// FileNotFound.
void WriteToCache(const std::string& fileName, const std::string& path, const Bytes& bytes) {
  Inform("DoGetContentCreate: " + fileName + "\n" + path);
  try {
    Files::Write(path, bytes);
  } catch (const std::exception& failure) {
    Log::Error(failure.what());
  }
}

}  // namespace

bool WWWHelper::Start(Routine routine) {
  if (!instance) {
    Complain("is NULL");
    return false;
  }
  instance->StartRoutine(std::move(routine));
  return true;
}

// Files

Routine WWWHelper::GetWithRetry(ContentKind kind, ContentResult result, std::string url,
                                std::string fileName, bool autoRetry) {
  bool tryAgain = false;
  // Holds back a failure of the first try when a second will follow, so the caller hears one
  // outcome. The lambda refers to locals of this routine, which stay alive while GetOnce is
  // awaited.
  const auto unlessRetried = [&](Status status, Content content) {
    tryAgain = autoRetry && status != Status::Success;
    if (!tryAgain) result(status, std::move(content));
  };
  co_await GetOnce(kind, unlessRetried, url, fileName, firstTryTimeOut);
  if (!tryAgain) co_return;

  for (int count = retryDelay; count > 0; --count) {
    Log::Warning(fmt::format("{}Trying get {} in {}", TAG, fileName, count));
    co_await Seconds(1);
  }
  // The caller's own result goes in here, so this outcome is final, success or not.
  co_await GetOnce(kind, result, url, fileName, secondTryTimeOut);
}

Routine WWWHelper::GetOnce(ContentKind kind, ContentResult result, std::string url,
                           std::string fileName, float timeOut) {
  const std::string path = FileExtend::FileNameToPath(fileName);
  if (path.empty()) {
    Complain("DoGetContent \"" + fileName + "\" is not a plain file name");
    co_return Refuse(result);
  }
  // A file already on disk is used without asking the network. With neither file nor address,
  // LoadContent reports FileNotFound.
  if (!Files::Exists(path) && !url.empty()) {
    if (!IsConnected()) co_return Refuse(result, Status::NoInternet);
    Transfer transfer(url, ContentKind::Bytes);
    co_await transfer.Watch(timeOut, AnnounceChanges(Status::Downloading));

    // Tested before Failed(), because giving up aborts the request and the time-out is the real
    // reason.
    if (transfer.TimedOut()) {
      Complain("DoGetContent " + fileName + " TimeOut");
      co_return Refuse(result, Status::TimeOut);
    }
    if (transfer.Failed()) {
      const std::string error = transfer.request.Error();
      Complain("DoGetContent " + error);
      co_return Refuse(result, IsUnknownHost(error) ? Status::NoInternet : Status::UrlNotExit);
    }
    // An empty body is not written, so LoadContent finds no file and reports FileNotFound.
    if (const Bytes& body = transfer.request.Body(); !body.empty()) {
      WriteToCache(fileName, path, body);
      if (!Files::Exists(path)) {
        Log::Info("[DoGetContent]: Wait create: " + fileName);
        co_await NextFrame();
      }
    }
  }
  // Passing true drops a cached file that yields no content, so that the next call downloads it
  // afresh.
  co_await LoadContent(kind, result, path, true, fileTimeOut);
}

Routine WWWHelper::LoadContent(ContentKind kind, ContentResult result, std::string path,
                               bool deleteIfError, float timeOut) {
  if (!LogAndFind(path)) {
    Complain("DoLoadFile NotFound " + path);
    co_return Refuse(result, Status::FileNotFound);
  }
  // Refused before the load: no content can come of this kind, and with deleteIfError the file
  // would be deleted as damaged.
  if (kind == ContentKind::Unsupported) co_return Refuse(result);
  Transfer transfer(Transfer::AddressOfFile(path), kind);
  co_await transfer.Watch(timeOut, AnnounceChanges(Status::Opening));

  if (transfer.TimedOut()) {
    Complain("DoLoadFile " + path + " TimeOut");
    co_return Refuse(result, Status::TimeOut);
  }
  // Usable content wins even if the request also carries an error.
  if (Content content = transfer.Loaded()) co_return result(Status::Success, std::move(content));
  // Deletion is for a file that was read without error yet gave nothing, such as an empty text. A
  // time-out or a read error leaves it on disk.
  if (transfer.Failed()) {
    Complain("DoLoadFile " + path + " " + transfer.request.Error());
  } else if (deleteIfError) {
    const bool isRaw = kind == ContentKind::AudioClip || kind == ContentKind::Bytes;
    Complain((isRaw ? "DoLoadFile Error Delete " : "DoLoadFile Delete ") + path + " ");
    FileExtend::Delete(path);
  }
  Refuse(result);
}

void WWWHelper::Delete(const std::string& fileName) {
  FileExtend::Delete(FileExtend::FileNameToPath(fileName));
}

bool WWWHelper::IsExit(const std::string& fileName) {
  return Files::Exists(FileExtend::FileNameToPath(fileName));
}

// Resources

Routine WWWHelper::LoadResource(ContentKind kind, ContentResult result, std::string fileName) {
  Content content;
  // The content lives in this routine's frame, so the pointer stays valid across the wait. Other
  // kinds leave it empty and end as a missing resource.
  if (IsResourceKind(kind)) co_await Content::LoadResource(kind, fileName, &content);
  if (!content) {
    Complain(Content::MissingResourceText(fileName));
    co_return Refuse(result, Status::FileNotFound);
  }
  Inform("DoLoadResource " + fileName + " Success");
  result(Status::Success, std::move(content));
}

Routine WWWHelper::LoadResourceAtOnce(ContentKind kind, ContentResult result,
                                      std::string fileName) {
  Content content = IsResourceKind(kind) ? Content::OfResource(kind, fileName) : Content();
  if (content) co_return result(Status::Success, std::move(content));
  Complain(Content::MissingResourceText(fileName));
  Refuse(result, Status::FileNotFound);
}

// JSON

void WWWHelper::Document::Deliver(std::string_view text, const std::string& errorPrefix) const {
  try {
    parse(text);
  } catch (const std::exception& failure) {
    Log::Error(errorPrefix + failure.what());
    return report(Status::PasserError);
  }
  // Stands outside the try, so an exception thrown by the receiver is not taken for a parse error.
  report(Status::Success);
}

// No time limit applies here. A request error is reported as FileNotFound, and an empty body still
// goes to the parser.
Routine WWWHelper::DownloadDocument(std::string url, Document document) {
  Transfer transfer(url, ContentKind::Text);
  co_await transfer.Finish();
  const std::string errorPrefix = std::string(TAG) + "DoDownloadJson: ";
  if (transfer.Failed()) {
    Log::Error(errorPrefix + transfer.request.Error());
    co_return document.report(Status::FileNotFound);
  }
  document.Deliver(transfer.request.BodyText(), errorPrefix);
}

Routine WWWHelper::PostForDocument(std::string url, Bytes body, Headers headers, Document document,
                                   float timeOut) {
  if (!IsConnected()) {
    Complain("Post:\nUrl: " + HideUrl(url) + "\nError: NoInternet!");
    co_return document.report(Status::NoInternet);
  }
  Transfer transfer(url, {.body = std::move(body), .headers = std::move(headers)});
  co_await transfer.FinishWithin(timeOut);

  const std::string heading = "[Post]:\nUrl: " + HideUrl(url) + "\n";
  const auto fail = [&](const std::string& reason, Status status) {
    Log::Error(heading + reason);
    document.report(status);
  };
  if (transfer.TimedOut()) co_return fail("Error: Time out", Status::TimeOut);
  if (const std::string error = transfer.request.Error(); !error.empty()) {
    if (IsUnknownHost(error)) co_return fail("Error: " + error, Status::UrlNotExit);
    const bool isRefused = Contains(error, "401 Unauthorized");
    co_return fail("Error: " + error, isRefused ? Status::Unauthorized : Status::UnknowError);
  }
  const std::string text = transfer.request.BodyText();
  // An empty answer is a failure of its own and does not reach the parser.
  if (text.empty()) co_return fail("Unkown", Status::UnknowError);
  Log::Info(heading + "Result: " + text);
  document.Deliver(text, heading + "Error: ");
}

// Pictures

void WWWHelper::DownloadImg(const std::string& url, const SpriteResult& result) {
  if (!Start(DoDownloadSprite(url, result))) Notify(result, nullptr);
}

Routine WWWHelper::DoDownloadSprite(std::string url, SpriteResult result) {
  Transfer transfer(url, ContentKind::Texture);
  co_await transfer.Finish();
  // Null also when the request succeeded but its body is no picture, hence the two reasons in the
  // log.
  const TexturePtr picture = transfer.request.Picture();
  if (!picture) {
    Complain("DownloadImg: " + (transfer.Failed() ? transfer.request.Error() : "not a picture"));
  }
  Notify(result, picture ? MakeSprite(picture) : nullptr);
}

Routine WWWHelper::DoLoadSprite(std::string path, SpriteResult result) {
  if (!LogAndFind(path)) co_return Notify(result, nullptr);
  co_await DoDownloadSprite(Transfer::AddressOfFile(path), result);
}

// The connection

bool WWWHelper::IsConnected() {
  // The class-wide flag is refreshed even without a component; network and status need one.
  isConnected = Device::Network() != Reachability::NotReachable;
  if (instance) {
    instance->network = Device::Network();
    instance->status = isConnected ? Status::Success : Status::NoInternet;
  }
  return isConnected;
}

// Does not ask the device. The stored network starts as NotReachable, so before the first
// IsConnected() the answer is "Unknow".
std::string WWWHelper::GetNetworkType() {
  if (!instance) return "Unknow";
  switch (instance->network) {
    case Reachability::CarrierNetwork:
      return instance->networkType = "3G";
    case Reachability::LocalNetwork:
      return instance->networkType = "Wifi";
    default:
      return instance->networkType = "Unknow";
  }
}

}  // namespace nutmeg::data
