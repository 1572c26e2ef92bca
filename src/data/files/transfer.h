#pragma once

#include <functional>

#include "data/files/content.h"
#include "engine/io/web_request.h"

namespace nutmeg::data {

/// A web request as a routine waits for it. Times are scaled frame time, in seconds.
class Transfer {
 public:
  Transfer(const std::string& url, WebRequest::Options options)
      : request(url, std::move(options)) {}
  /// A GET into memory, decoded as that kind.
  Transfer(const std::string& url, ContentKind kind);

  static std::string AddressOfFile(const std::string& path) { return "file://" + path; }

  /// Waits for the end, however long that takes.
  Routine Finish();
  /// Waits for the end, but gives up when the progress has stood still for `stallLimit`.
  /// `onFrame` gets the progress in every frame of the wait.
  Routine Watch(float stallLimit, std::function<void(float)> onFrame = {});
  /// Waits for the end, but gives up after `limit` in all.
  Routine FinishWithin(float limit);

  /// Whether a wait gave up. The request is then aborted.
  bool TimedOut() const { return timedOut; }
  bool Failed() const { return !request.Error().empty(); }
  /// The body as the kind asked for; nothing when it is empty, or no such thing.
  Content Loaded() const;

  WebRequest request;

 private:
  void GiveUp();

  ContentKind kind = ContentKind::Bytes;
  bool timedOut = false;
};

}  // namespace nutmeg::data
