/*
 * Runs one web request for a routine that waits on it frame by frame. The caller creates a
 * transfer, awaits one of the three waits, checks how it ended, and takes the result from Loaded()
 * or from the request itself.
 */
#include "data/files/transfer.h"

#include "engine/app/time.h"
#include "engine/base/event.h"

namespace nutmeg::data {
namespace {

WebRequest::Into TargetOf(ContentKind kind) {
  if (kind == ContentKind::AudioClip) return WebRequest::Into::AudioClip;
  return kind == ContentKind::Texture ? WebRequest::Into::Texture : WebRequest::Into::Memory;
}

}  // namespace

Transfer::Transfer(const std::string& url, ContentKind kind)
    : request(url, {.into = TargetOf(kind)}), kind(kind) {}

Routine Transfer::Finish() {
  while (!request.IsDone()) co_await NextFrame();
}

Routine Transfer::Watch(float stallLimit, std::function<void(float)> onFrame) {
  float lastProgress = 0;
  float stalled = 0;
  while (!request.IsDone()) {
    const float progress = request.Progress();
    // A change of progress restarts the count, so a slow transfer that keeps moving is not cut
    // off. One that stays at 0 counts as stalled from the first frame.
    stalled = progress == lastProgress ? stalled + Time::Delta() : 0;
    lastProgress = progress;
    if (stalled >= stallLimit) co_return GiveUp();
    Notify(onFrame, progress);
    co_await NextFrame();
  }
}

Routine Transfer::FinishWithin(float limit) {
  float waited = 0;
  while (!request.IsDone()) {
    waited += Time::Delta();
    if (waited >= limit) co_return GiveUp();
    co_await NextFrame();
  }
}

void Transfer::GiveUp() {
  // Tells a wait that gave up from a request that failed by itself.
  timedOut = true;
  request.Abort();
}

Content Transfer::Loaded() const {
  switch (kind) {
    case ContentKind::Bytes:
      if (!request.Body().empty()) return request.Body();
      break;
    case ContentKind::Text:
      if (!request.Body().empty()) return request.BodyText();
      break;
    case ContentKind::AudioClip:
      // A clip without length counts as nothing loaded.
      if (request.Clip() && request.Clip()->Length() > 0) return request.Clip();
      break;
    case ContentKind::Texture:
      if (request.Picture()) return request.Picture();
      break;
    case ContentKind::Unsupported:
      break;
  }
  return {};
}

}  // namespace nutmeg::data
