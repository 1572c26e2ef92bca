// The result counts up: the stars, then the score, then the other numbers, then the cards.

#include <algorithm>

#include "core/helpers/graphic_extend.h"
#include "core/helpers/text_extend.h"
#include "data/statistics/game_statistics.h"
#include "data/store/data_manager.h"
#include "music/players/sound_manager.h"
#include "screens/result/ui_game_over.h"
#include "screens/rewards/ui_reward.h"
#include "services/ads/ads_manager.h"
#include "ui/toasts/ui_toast.h"

namespace nutmeg::screens {
namespace {

using core::TextExtend;
using data::DataManager;
using data::GameStatistics;
using music::SoundManager;

// In seconds.
constexpr float starTime = 0.25f;
// Shorter than starTime, so the stars overlap: the third starts at 0.3 s and lands at 0.55 s.
constexpr float starStagger = 0.15f;
constexpr float scoreTime = 0.5f;
/// Each of the other numbers counts for this long, and starts this much after the one before.
constexpr float lineTime = 0.25f;
// Matches the scale that InitResultData gives the stars in ui_game_over.cpp; change both together.
constexpr float starStartScale = 2;

/// Sounds for each step of a count only from a value above this.
constexpr int countSoundsFrom = 10;

void PlayIf(bool condition, const std::string& sound) {
  if (condition) SoundManager::Play(sound);
}

}  // namespace

void UIGameOver::OnShowResult() {
  uiReward->node.SetActive(true);
  uiReward->Init(true);
  // Each stage starts the next through its callback, so a stage that has nothing to count must
  // still call onDone, or the buttons would never appear.
  DOStarsAnimation([this] {
    DOScoreAnimation(
        [this] {
          DONumberAnimation([this] {
            // Set before the cards come, and only now; during the count the status is
            // IsAnimationShow, which IsOpen also accepts.
            status = ui::UIAnimStatus::IsShow;
            SuggestionAds();
          });
        },
        scoreTime, 0);
  });
}

void UIGameOver::DOStarsAnimation(const Action& onDone) {
  // Capped by the images in the scene, so the index below stays in range.
  const int stars = std::min<int>(GameStatistics::Stars(), std::ssize(starImages));
  if (stars <= 0) return onDone();
  for (int i = 0; i < stars; ++i) {
    Image& star = *starImages[i];
    const float delay = starStagger * static_cast<float>(i);
    core::GraphicExtend::DOFadeIn(star, starTime, delay, 0, 1);
    core::GraphicExtend::DOScale(star, starTime, starStartScale, 1, delay,
                                 [this, i, stars, onDone] {
                                   onStarLanded(i);
                                   // The last star starts last and all take equally long, so it
                                   // alone continues the sequence.
                                   if (i == stars - 1) onDone();
                                 });
  }
}

void UIGameOver::DOScoreAnimation(const Action& onDone, float animationTime, float delayTime) {
  const int points = GameStatistics::Score();
  // Without points neither the best score nor the line under the name is touched, since
  // AnnounceScore is skipped.
  if (points <= 0) {
    score->text = "--";
    return onDone();
  }
  // A score of 10 counts up silently, while 11 ticks at each step.
  const auto tick = [this, points](int) { PlayIf(points > countSoundsFrom, soundScoreFxCount); };
  TextExtend::DOText(*score, 0, points, animationTime, delayTime, scoreFormat, tick,
                     [this, onDone] {
                       AnnounceScore();
                       onDone();
                     });
}

void UIGameOver::AnnounceScore() {
  const data::StagePtr stage = DataManager::CurrentStage();
  const int points = GameStatistics::Score();
  // A tie is no record: it plays the plain ending and shows the best score.
  if (stage->score < points) {
    stage->score = points;
    SoundManager::Play(soundScoreFxBest);
    if (stageSubName) stageSubName->text = "New RECORD";
    onNewRecord();
  } else {
    SoundManager::Play(soundScoreFxComplete);
    if (stageSubName) stageSubName->text = "Best score " + std::to_string(stage->score);
  }
}

void UIGameOver::KeepRecords() {
  data::StageData& stage = *DataManager::CurrentStage();
  // The explicit int makes both arguments convert to one type. These bests are raised even when
  // the scene has no text for them.
  stage.arcurate = std::max<int>(stage.arcurate, GameStatistics::Accurate);
  stage.combo = std::max<int>(stage.combo, GameStatistics::Combo);
}

bool UIGameOver::CountLine(Text* line, int value, const std::string& format, float delay) const {
  if (!line) return false;
  // A value below 1 shows dashes and returns false, so the caller gives it no time slot.
  if (value < 1) {
    line->text = "--";
    return false;
  }
  const auto tick = [this, value](int) { PlayIf(value > countSoundsFrom, soundFxCount); };
  TextExtend::DOText(*line, 0, value, lineTime, delay, format, tick,
                     [this] { SoundManager::Play(soundFxEnd); });
  return true;
}

void UIGameOver::DONumberAnimation(const Action& onDone) {
  KeepRecords();
  int lines = 0;
  if (CountLine(accurate, GameStatistics::Accurate, accurateFormat, lineTime)) lines = 1;
  // Repeats the test in CountLine, because the delay passed there must already include this line.
  if (combo && GameStatistics::Combo >= 1) ++lines;
  CountLine(combo, GameStatistics::Combo, comboFormat, lineTime * static_cast<float>(lines));
  if (rank) {
    const std::string letters = GameStatistics::Rank();
    if (letters.empty()) {
      rank->text = "--";
    } else {
      ++lines;
      TextExtend::DOText(
          *rank, "-", letters, lineTime, lineTime * static_cast<float>(lines), {},
          [this] { SoundManager::Play(soundFxEnd); }, ScrambleMode::Uppercase);
    }
  }
  // With all three lines and a coin button, accuracy starts at 0.25 s, combo at 0.5, rank at 0.75,
  // and the coins and cards at 1.0. A line that is left out moves the later ones forward by 0.25.
  float end = lineTime * static_cast<float>(lines);
  if (scaleCoinButton) {
    end = lineTime * static_cast<float>(lines + 1);
    CountCoins(end);
  }
  // The cards come when the last count starts.
  DelayedCall(*this, end, onDone).Unscaled();
}

void UIGameOver::CountCoins(float delay) {
  const int earned = GameStatistics::coinEarn;
  // Only for display; MultiplyCoins works the sum out again from the purse when the video ends.
  // With a multiplier of 5, 20 coins count up to 100.
  const int total = scaleCoinValue * earned;
  scaleCoinGroup->SetActive(true);
  scaleCoinDetail->text = "x" + std::to_string(scaleCoinValue);
  // The screen is reused for later results, so the old listener goes first; otherwise one tap
  // would ask for several videos.
  scaleCoinButton->onClick.Remove(*this);
  scaleCoinButton->onClick.Add(*this, [this] { MultiplyCoins(); });
  services::AdsManager::SetStatus(services::AdType::VideoReward, services::AdEvent::Offer,
                                  MultiplierPlacement(), DataManager::CurrentStage()->id);
  TextExtend::DOText(*coin, 0, earned, lineTime, delay, rankFormat);
  TextExtend::DOText(
      *scaleCoin, 0, total, lineTime, delay, rankFormat,
      [this, total](int) { PlayIf(total > 0, soundFxCount); },
      [this] { SoundManager::Play(soundFxEnd); });
}

void UIGameOver::ShowButton() {
  // The result's own loading toast holds off presses while it counts up, and no longer: after a
  // short run, or in slow motion, it would outlast the count and cover the buttons.
  if (ui::UIToast::toastType == ui::ToastType::Loading) ui::UIToast::Hide();
  if (backButton) backButton->node.SetActive(true);
  if (restartButton) restartButton->node.SetActive(true);
  CheckScreenshot();
  // Only a run with full stars asks for an interstitial at this point; others meet one on leaving.
  if (GameStatistics::Stars() >= data::StageData::maxStars) {
    CheckToShowInterstitialAds("onResult", {});
  }
}

}  // namespace nutmeg::screens
