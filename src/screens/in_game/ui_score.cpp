/*
 * Keeps the score, combo and bonus labels in step with GameStatistics events and animates them.
 * OnCreate subscribes the four handlers: a scale event adds the rank's bonus to the score and
 * moves the gauge, a rank event shows the toast and the new bonus, and a perfect event updates the
 * combo. For the last two, `type` picks between scaling and zooming.
 */
#include "screens/in_game/ui_score.h"

#include <algorithm>

#include "core/helpers/transform_extend.h"
#include "core/settings/quality_manager.h"
#include "data/statistics/game_statistics.h"
#include "data/store/data_manager.h"
#include "engine/base/text.h"
#include "ui/panels/ui_animation.h"

namespace nutmeg::screens {
namespace {

using data::GameStatistics;
using ui::UIAnimation;

/// A score must pass this too to be called a high score.
constexpr int leastHighScore = 50;
constexpr float scorePulse = 1.15f;
constexpr float countPulse = 1.5f;
constexpr float zoomDepth = -150;

// In seconds.
constexpr float pulseTime = 0.25f;
constexpr float popTime = 1.5f;
constexpr float scoreDelay = 0.01f;
constexpr float comboDelay = 0.025f;
constexpr float rankDelay = 0.05f;
constexpr float gaugeDelay = 0.1f;
constexpr float gaugeFillTime = 0.25f;
constexpr float gaugeEmptyTime = 1;

}  // namespace

void UIScore::OnCreate() {
  instance = this;
  GameStatistics::OnScoreChanged.Add(*this, &UIScore::OnScoreChanged);
  GameStatistics::OnPerfectScaleChanged.Add(*this, &UIScore::GameStatistics_OnPerfectScaleChanged);
  GameStatistics::OnPerfectScaleRankChanged.Add(*this,
                                                &UIScore::GameStatistics_OnPerfectScaleRankChanged);
  GameStatistics::OnPerfectChanged.Add(*this, &UIScore::GameStatistics_OnPerfectChanged);
}

int UIScore::CurrentScoreMulti() { return instance->BonusOf(GameStatistics::CurrentPerfectRank()); }

int UIScore::BonusOf(int rank) const {
  // With the default six entries, rank 7 takes entry 5, which is 32, and a negative rank takes
  // entry 0, which is 1.
  return scoreMultiByPerfect.at(
      std::clamp(rank, 0, static_cast<int>(scoreMultiByPerfect.size()) - 1));
}

void UIScore::ShowToastPerfect(const std::string& rank, float timeAutoHide, bool waitAnimation) {
  if (perfectToast) perfectToast->Show(ToUpper(rank), timeAutoHide, waitAnimation);
}

void UIScore::OnScoreChanged(int value) {
  scoreTxt->text = std::to_string(value);
  if (core::QualityManager::Quality() > core::Quality::Low) {
    core::TransformExtend::DoScale(scoreTxtTransform, 1, scorePulse, pulseTime, scoreDelay, true);
  }
  // The toast appears once per instance. With a stored score of 80, a value of 80 is no high score
  // but 81 is; with a stored 10, a value of 50 is still too low and 51 passes.
  if (isShowHighScore || value <= leastHighScore) return;
  if (value > data::DataManager::CurrentStage()->score) {
    ShowToastPerfect("high score", popTime, true);
    isShowHighScore = true;
  }
}

void UIScore::GameStatistics_OnPerfectChanged(int perfect) {
  if (type == ui::UIAnimType::Zoom) {
    SetComboZoomAnimation(perfect, comboDelay);
  } else {
    SetComboScaleAnimation(perfect, comboDelay);
  }
}

bool UIScore::ShowCombo(int currentCombo) {
  if (!comboTxt) return false;
  comboTxt->node.SetActive(currentCombo > 0);
  if (currentCombo > 0) comboTxt->text = std::to_string(currentCombo);
  return currentCombo > 0;
}

void UIScore::SetComboScaleAnimation(int currentCombo, float delay) {
  // This counts positive updates in a row rather than taking the number passed in: 3, 4, 5 give 1,
  // 2, 3, and a 0 starts over.
  combo = ShowCombo(currentCombo) ? combo + 1 : 0;
  if (combo == 0) return;
  GameStatistics::Combo = std::max(*GameStatistics::Combo, combo);
  UIAnimation::DoScale(comboTxtTransform, countPulse, pulseTime, delay, true);
}

void UIScore::SetComboZoomAnimation(int currentCombo, float delay) {
  if (!ShowCombo(currentCombo)) return;
  UIAnimation::DoMoveZ(comboTxtTransform, zoomDepth, 0, pulseTime, delay, true);
}

void UIScore::GameStatistics_OnPerfectScaleRankChanged(int rank) {
  // The rank is captured by value because the call runs after this method has returned. The bonus
  // animation gets the same delay again, on top of this one.
  DelayedCall(*this, rankDelay, [this, rank] {
    // at() throws outside the list, so with the default messages the rank must be 0 to 6. Rank 6
    // still takes the bonus of entry 5.
    ShowToastPerfect(perfectMes.at(rank), popTime, false);
    if (type == ui::UIAnimType::Zoom) {
      SetScaleScoreZoomAnimation(rank, BonusOf(rank), rankDelay);
    } else {
      SetScaleScoreScaleAnimation(rank, BonusOf(rank), rankDelay);
    }
  }).Unscaled();
}

bool UIScore::ShowBonus(int rank, int bonus) {
  if (!scaleScoreTxt) return false;
  // Rank 0 puts the label back to 1, and the false returned below keeps that reset from being
  // animated.
  scaleScoreTxt->text = std::to_string(rank > 0 ? bonus : 1);
  return rank > 0;
}

void UIScore::SetScaleScoreScaleAnimation(int currentCombo, int currentScaleScore, float delay) {
  if (!ShowBonus(currentCombo, currentScaleScore)) return;
  UIAnimation::DoScale(scaleScoreTxtTransform, countPulse, pulseTime, delay, true);
}

void UIScore::SetScaleScoreZoomAnimation(int currentCombo, int currentScaleScore, float delay) {
  if (!ShowBonus(currentCombo, currentScaleScore)) return;
  UIAnimation::DoMoveZ(scaleScoreTxtTransform, 0, zoomDepth, pulseTime, delay, false);
}

void UIScore::GameStatistics_OnPerfectScaleChanged(int /*perfect*/, int rank, int /*delta*/,
                                                   float percent) {
  // The bonus is added even when there is no gauge: at rank 2, a score of 10 becomes 14.
  GameStatistics::SetScore(GameStatistics::Score() + BonusOf(rank));
  if (scaleScoreProcess) FillGauge(rank, percent);
}

void UIScore::FillGauge(int rank, float percent) {
  Image& gauge = *scaleScoreProcess;
  // An earlier fill, or its reset to 0 at the end, would otherwise write over the new amount.
  KillTweens(gauge);
  // The last rank has nothing above it to fill toward, so the gauge stays full: with seven
  // messages, from rank 6 on.
  if (rank >= std::ssize(perfectMes) - 1) {
    gauge.fillAmount = 1;
    return;
  }
  const Tween fill =
      Animate(gauge, gauge.fillAmount, percent, percent == 0 ? gaugeEmptyTime : gaugeFillTime)
          .After(gaugeDelay);
  // A filled gauge drops to 0 at once when the tween ends, ready for the next rank, whereas a
  // percent of 0 drains it over a whole second.
  if (percent == 1) fill.OnComplete([&gauge] { gauge.fillAmount = 0; });
}

}  // namespace nutmeg::screens
