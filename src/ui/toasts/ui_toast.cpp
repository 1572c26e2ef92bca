/*
 * Runs one toast bar through static calls that act on the registered instance. Show stores the
 * kind and the time left, sets icon and sound, then hands the text to Present, which slides a
 * hidden bar in or cross-fades one that is up. Present also starts the countdown, which slides the
 * bar out when the time is spent. The status decides between these paths, so the tweens that end a
 * slide must be the ones to update it.
 */
#include "ui/toasts/ui_toast.h"

#include <array>

#include "engine/app/time.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/tween/node_tweens.h"
#include "music/players/sound_manager.h"
#include "ui/root/ui_manager.h"

namespace nutmeg::ui {
namespace {

// Seconds.
constexpr float noticeTime = 3;
constexpr float importantTime = 5;
constexpr float slideTime = 0.125f;
constexpr float slideDelay = 0.05f;
constexpr float fadeTime = 0.15f;

constexpr const char* testTexts[] = {
    "With music we are the one!",
    "Let's the music!",
    "Let's the music!",
    "",
    "Got music!?",
    "Touching heaven on frequency!",
    "Oops... Don't do that! Touching...!",
};

/// Breaks a long text after every occurrence of the strongest mark in it.
std::string SplitAtSentences(const std::string& text, int maxLength) {
  // Counts decoded characters, not bytes, so accented text is not broken too early.
  if (std::ssize(DecodeUtf8(text)) <= maxLength) return text;
  // Longer marks come before the shorter ones they end in or begin with, and the first one found
  // is the only one used: "Wait... Stop. Go on" breaks after "Wait..." alone. A mark needs a space
  // after it, so one at the very end does not count.
  for (const std::string mark : {"...!", "...", ".", "!?", "!"}) {
    if (Contains(text, mark + " ")) return Replace(text, mark + " ", mark + "\n");
  }
  return text;
}

}  // namespace

void UIToast::OnFirstFrame() {
  if (closeButton) closeButton->onClick.Add(*this, [] { Hide(); });
  mainTransform->SetAnchoredPosition(Vec2(0));
  // A toast requested before the first frame has already left IsHide, and its content must stay
  // active.
  if (Status() != UIAnimStatus::IsHide) return;
  deActive->SetActive(false);
  contentTransform->SetActive(false);
}

void UIToast::ShowNotice(const std::string& mes) {
  Show(mes, nullptr, ToastType::Notification, noticeTime);
}

void UIToast::ShowError(const std::string& mes) {
  Show(mes, nullptr, ToastType::Error, importantTime);
}

void UIToast::ShowUnlock(const std::string& mes, SpritePtr sprite) {
  Show(mes, std::move(sprite), ToastType::Unlock, importantTime);
}

void UIToast::ShowLoading(const std::string& mes, float timeAutoHide, SpritePtr icon) {
  Show(mes, std::move(icon), ToastType::Loading, timeAutoHide);
}

void UIToast::Show(const std::string& mes, SpritePtr icon, ToastType type, float timeAutoHide) {
  if (!instance) {
    Log::Warning("[UIToast]  instance NULL");
    return;
  }
  toastType = type;
  // Takes effect even if Present turns a repeated text away: the running countdown reads this
  // value, so the toast shown gets the new time.
  elapsedTime = timeAutoHide;
  instance->Announce(type, std::move(icon));
  instance->Present(Trim(SplitAtSentences(mes, instance->maxLengthToSplit)), type);
}

void UIToast::Hide(bool /*active*/) {
  elapsedTime = 0;
  // At once, not when the countdown next looks: a press in the same frame must get through.
  if (instance && instance->deActive) instance->deActive->SetActive(false);
}

void UIToast::Close() {
  if (*toastType != ToastType::Loading) Hide();
}

void UIToast::Test() {
  ShowNotice(testTexts[indexTest]);
  indexTest = (indexTest + 1) % std::ssize(testTexts);
}

void UIToast::Announce(ToastType type, SpritePtr picture) {
  if (!iconImage) return;
  if (!picture) {
    const auto kind = static_cast<int>(type);
    // Both arrays follow the order of ToastType: Error is 2 and picks iconError and soundError. A
    // new kind needs an entry in each, or at() throws.
    picture = std::array{iconLoading, iconNotification, iconError, iconUnlock}.at(kind);
    music::SoundManager::Play(
        std::array{std::string(), soundNotification, soundError, soundUnlock}.at(kind));
  }
  if (picture) iconImage->sprite = std::move(picture);
}

void UIToast::Present(const std::string& text, ToastType type) {
  // A toast on its way out makes room, or its end would take the new one with it.
  slideOut.Complete();
  if (Status() == UIAnimStatus::IsShow && text == latestText) {
    Log::Warning("Sample mes... return");
    return;
  }
  // Two countdowns running at once would both subtract from the one elapsedTime.
  StopAllRoutines();
  // Killed without completing, so a cross-fade under way does not swap its text; the new one fades
  // on from the present alpha.
  KillTweens(*contents);
  latestText = text;
  if (Status() == UIAnimStatus::IsHide) {
    SlideIn();
  } else {
    CrossFade();
  }
  deActive->SetActive(type == ToastType::Loading);
  StartRoutine(CountDown());
}

void UIToast::SlideIn() {
  status = UIAnimStatus::IsAnimationShow;
  KillAndCompleteTweens(*contentTransform);
  contentTransform->SetActive(true);
  contentTransform->SetAnchoredPosition(contentStartPos->AnchoredPosition());
  SwapText();
  const auto reveal = [this] {
    // A cross-fade begun during the slide is in charge of the alpha, and setting it here would
    // make the text jump.
    if (!IsTweening(*contents)) contents->alpha = ShownAlpha();
    RevealText();
  };
  MoveAnchored(*contentTransform, UIManager::startAnchoredPosition2D, slideTime)
      .After(slideDelay)
      .OwnedBy(*this)
      .OnStart(reveal)
      .OnComplete([reveal] {
        reveal();
        status = UIAnimStatus::IsShow;
      });
}

// Swaps the text while it is invisible, 0.15 seconds in, and is through after 0.3. The swap reads
// latestText at that moment.
void UIToast::CrossFade() {
  Fade(*contents, 0, fadeTime).OwnedBy(*this).OnComplete([this] {
    SwapText();
    Fade(*contents, ShownAlpha(), fadeTime).OwnedBy(*this).OnStart([this] { RevealText(); });
  });
}

// Leaves the message and its layout group off until RevealText turns them on again, which it does
// not do for an empty text.
void UIToast::SwapText() {
  message->text = latestText;
  message->node.SetActive(false);
  if (horizontalLayoutGroup) horizontalLayoutGroup->SetEnabled(false);
}

void UIToast::RevealText() {
  if (message->text.empty()) return;
  message->node.SetActive(true);
  if (horizontalLayoutGroup) horizontalLayoutGroup->SetEnabled(true);
}

Routine UIToast::CountDown() {
  // Reads the shared time anew each frame, which is how Hide, by setting it to 0, ends a running
  // toast.
  while (elapsedTime > 0) {
    *elapsedTime -= Time::Delta();
    co_await NextFrame();
  }
  deActive->SetActive(false);
  // A slide in that outlasted the slide out would mark the hidden bar as shown.
  KillTweens(*contentTransform);
  // Kept so that Present can complete it early. That sets IsHide, and the next toast then slides
  // in instead of cross-fading.
  slideOut = MoveAnchored(*contentTransform, contentStartPos->AnchoredPosition(), slideTime)
                 .OwnedBy(*this)
                 .OnComplete([this] {
                   status = UIAnimStatus::IsHide;
                   contentTransform->SetActive(false);
                 });
}

}  // namespace nutmeg::ui
