/*
 * Runs one transfer on a job's thread while the main thread follows it by polling. `Transfer`
 * starts the job in its constructor; there `Run` downloads or reads, `Take` gathers the pieces in
 * memory or in a pending file, and `Finish` commits or decodes. The results are not read until
 * `Poll` has seen the job end and dropped it; until then the main thread looks only at atomic
 * counters. `Poll` is also what notices a lost network or a stall, so a request that nobody asks
 * about does not time out.
 */
#include "engine/io/web_request.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <stdexcept>

#include "engine/app/app.h"
#include "engine/app/device.h"
#include "engine/app/job.h"
#include "engine/app/time.h"
#include "engine/base/text.h"
#include "engine/io/files.h"
#include "engine/io/http_transfer.h"

namespace nutmeg::engine {
namespace {

constexpr std::string_view fileScheme = "file://";
constexpr const char* offlineError = "Couldn't resolve host name";

/// Seconds of frame time. A moment over 10, so that a caller's own limit of 10 comes first.
constexpr double stallLimit = 10 + 1.5 * Time::maxFrameTime;
// 64 MiB. A file may reach 1 GiB, as its pieces go to the disk and not into `body`.
constexpr std::int64_t maxBytesInMemory = 64 << 20;
constexpr std::int64_t maxBytesInFile = 1 << 30;
/// A body of unknown length counts as half done at this many bytes.
constexpr double halfwayBytes = 1 << 20;
/// The rest of the way is decoding and saving.
constexpr double progressWhenReceived = 0.99;

bool IsUnreserved(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
         c == '_' || c == '.' || c == '*';
}

}  // namespace

/// The work of a request. Its job writes the results, and the main thread reads them once it ends.
class WebRequest::Transfer {
 public:
  Transfer(std::string address, Options wishes)
      : url(std::move(address)), options(std::move(wishes)), isRemote(IsWebAddress(url)) {
    // The length is given because the literal alone would end at its zero byte and make an empty
    // piece.
    if (Contains(url, {"\0", 1}) || !(isRemote || url.starts_with(fileScheme))) {
      error = "Not an http, https or file address";
    } else if (IsCutOff()) {
      error = offlineError;
    } else {
      job.emplace(isRemote ? RealWork::Kind::Paced : RealWork::Kind::Awaited,
                  [this](const std::atomic<bool>& cancelled) { Run(cancelled); });
    }
  }

  ~Transfer() { Abort(); }

  /// Looks after the transfer, and returns whether it has ended.
  bool Poll() {
    // Comes first, so that a transfer which has already ended keeps its result even if the network
    // is gone by now.
    if (job && job->IsDone()) job.reset();
    if (job && IsCutOff()) Fail(offlineError);
    if (job && isRemote && HasStalled()) Fail("Timeout was reached");
    return !job;
  }

  void Abort() {
    // Aborting after the end is no error: the results and the written file stay.
    if (job && job->IsDone()) job.reset();
    if (job) Fail("Request aborted");
  }

  float Progress() const {
    // `error` is looked at only when the job is gone, since the job's thread may write it until
    // then.
    if (!job && error.empty()) return 1;
    // A local file has no steps on the way that would be the same each time.
    if (!isRemote) return 0;
    const auto count = static_cast<double>(received), whole = static_cast<double>(length);
    // With 100 of 200 bytes the share is 0.5 and the progress 0.495. With no length known, 1 MiB
    // gives a share of 0.5 and 3 MiB gives 0.75, so it climbs without reaching 1. The cap covers
    // an answer longer than announced.
    const double share = whole > 0 ? std::min(1.0, count / whole) : count / (count + halfwayBytes);
    return static_cast<float>(share * progressWhenReceived);
  }

  std::string error;
  Bytes body;
  AudioClipPtr clip;
  TexturePtr picture;

 private:
  bool IsCutOff() const { return isRemote && Device::Network() == Reachability::NotReachable; }

  bool HasStalled() {
    // Reads and clears the flag in one step, so that activity arriving meanwhile is not lost. The
    // time noted is that of this poll, not of the arrival.
    if (hasMoved.exchange(false)) lastMove = Time::UnscaledNow();
    return Time::UnscaledNow() - lastMove > stallLimit;
  }

  void Fail(std::string why) {
    // The job has to go first, because the lines below touch fields that its thread writes.
    job.reset();
    // The job may have committed the file just before it was stopped, and a failed request must
    // not leave one.
    if (hasWrittenFile) Guarded([this] { Files::Remove(options.path); });
    error = std::move(why);
    body = {};
    clip = nullptr;
    picture = nullptr;
  }

  // On the job's thread.

  void Run(const std::atomic<bool>& cancelled) {
    try {
      // Claimed before the transfer, so that a path which cannot be written fails before anything
      // is fetched.
      if (options.into == Into::File) file.emplace(options.path);
      error = isRemote ? Download(cancelled) : ReadFile(url.substr(fileScheme.size()), cancelled);
      // A cancelled read returns no error, yet the part it has gathered must not be committed or
      // decoded.
      if (error.empty() && !cancelled) Finish();
    } catch (const std::exception& failure) {
      error = failure.what();
    }
    // Without a commit, this deletes the temporary file.
    file.reset();
    if (!error.empty()) body = {};
  }

  std::string Download(const std::atomic<bool>& cancelled) {
    const auto onActivity = [this](std::optional<std::int64_t> total) {
      length = total.value_or(0);
      hasMoved = true;
    };
    return host.Fetch({url, options.body, options.headers, cancelled, onActivity,
                       [this](std::span<const std::uint8_t> piece) { Take(piece); }});
  }

  std::string ReadFile(const std::string& path, const std::atomic<bool>& cancelled) {
    std::ifstream in;
    if (Files::Exists(path)) in.open(path, std::ios::binary);
    if (!in.is_open()) return "Couldn't read the file";
    // A clip is made from the path itself, without passing through `body` or the limits in `Take`.
    if (options.into == Into::AudioClip) {
      clip = AudioClip::FromFile(path);
      return {};
    }
    for (Bytes piece(1 << 16); in && !cancelled;) {
      in.read(reinterpret_cast<char*>(piece.data()), std::ssize(piece));
      // The last piece is mostly shorter: 100000 bytes arrive as 65536 and then 34464.
      Take(std::span(piece).first(in.gcount()));
    }
    // Reaching the end also makes the stream fail, so only `bad` tells a real read error.
    return in.bad() ? "Couldn't read the file" : "";
  }

  void Take(std::span<const std::uint8_t> piece) {
    received += std::ssize(piece);
    // Counted before storing, whatever length was announced. The exception ends the transfer, and
    // `Run` turns it into the error text.
    if (received > (file ? maxBytesInFile : maxBytesInMemory)) {
      throw std::runtime_error("Maximum file size exceeded");
    }
    if (file) {
      file->Append(piece);
    } else {
      body.insert(body.end(), piece.begin(), piece.end());
    }
  }

  void Finish() {
    if (options.into == Into::File) {
      file->Commit();
      hasWrittenFile = true;
    } else if (options.into == Into::AudioClip && !clip) {
      // The bytes are handed over, so `Body` is empty for a clip, while a picture leaves them in
      // place.
      clip = AudioClip::FromBytes(std::exchange(body, {}));
    } else if (options.into == Into::Texture) {
      picture = Texture::FromPng(body);
    }
  }

  const Host& host = App::Current().host;
  const std::string url;
  const Options options;
  // Set from `url`, so it must stay declared after it; the constructor's parameter has been moved
  // from by then.
  const bool isRemote;

  std::optional<PendingFile> file;
  bool hasWrittenFile = false;
  std::atomic<std::int64_t> received = 0;
  /// 0 when it is not known.
  std::atomic<std::int64_t> length = 0;
  std::atomic<bool> hasMoved = false;
  double lastMove = Time::UnscaledNow();
  std::optional<LoadingJob> job;
};

WebRequest::WebRequest(const std::string& url, Options options)
    : transfer(std::make_unique<Transfer>(url, std::move(options))) {}

WebRequest::~WebRequest() = default;

bool WebRequest::IsDone() const { return transfer->Poll(); }

float WebRequest::Progress() const {
  transfer->Poll();
  return transfer->Progress();
}

void WebRequest::Abort() { transfer->Abort(); }

std::string WebRequest::Error() const { return IsDone() ? transfer->error : ""; }

const Bytes& WebRequest::Body() const {
  // Handed out until the end, so that no caller holds a reference to the body while the job's
  // thread fills it.
  static const Bytes nothingYet;
  return IsDone() ? transfer->body : nothingYet;
}

std::string WebRequest::BodyText() const {
  const Bytes& body = Body();
  return {body.begin(), body.end()};
}

AudioClipPtr WebRequest::Clip() const { return IsDone() ? transfer->clip : nullptr; }

TexturePtr WebRequest::Picture() const { return IsDone() ? transfer->picture : nullptr; }

std::string EscapeUrl(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (IsUnreserved(c)) {
      escaped += c;
    } else {
      // Goes byte by byte and as unsigned, so "é" in UTF-8 becomes "%c3%a9".
      escaped += c == ' ' ? "+" : fmt::format("%{:02x}", static_cast<std::uint8_t>(c));
    }
  }
  return escaped;
}

std::string UnescapeUrl(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::uint8_t code = 0;
    const char* digits = text.data() + i + 1;
    // Both digits must lie inside the text and both must be hexadecimal. "%20" gives a blank and
    // skips two more characters; "%4x" or a "%" at the end stays as it is.
    if (text[i] == '%' && i + 2 < text.size() &&
        std::from_chars(digits, digits + 2, code, 16).ptr == digits + 2) {
      plain += static_cast<char>(code);
      i += 2;
    } else {
      plain += text[i] == '+' ? ' ' : text[i];
    }
  }
  return plain;
}

bool IsWebAddress(std::string_view url) {
  const std::string start = ToLower(url.substr(0, 8));
  return start.starts_with("http://") || start.starts_with("https://");
}

}  // namespace nutmeg::engine
