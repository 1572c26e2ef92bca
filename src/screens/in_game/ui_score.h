#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/toasts/ui_perfect_toast.h"

namespace nutmeg::screens {

/// Shows the run's score, combo and streak bonus. It also awards that bonus, which is all that a
/// perfect hit scores, and keeps the run's best combo.
class UIScore final : public Component {
 public:
  Ref<Text> scoreTxt;
  Ref<Node> scoreTxtTransform;
  // The rest is optional; a text needs its transform.
  Ref<Text> comboTxt;
  Ref<Node> comboTxtTransform;
  /// The bonus, as a multiplier.
  Ref<Text> scaleScoreTxt;
  Ref<Node> scaleScoreTxtTransform;
  /// Fills on the way to the next streak rank.
  Ref<Image> scaleScoreProcess;
  Ref<ui::UIPerfectToast> perfectToast;
  /// Only `Scale` keeps the best combo.
  ui::UIAnimType type = ui::UIAnimType::Scale;
  /// The points of a perfect hit at each streak rank; higher ranks take the last.
  std::vector<int> scoreMultiByPerfect{1, 2, 4, 8, 16, 32};
  std::vector<std::string> perfectMes{"",       "Good",      "Great",  "Excellent",
                                      "Superb", "Wonderful", "Godlike"};

  static inline ClassWide<Ref<UIScore>> instance;

  static int CurrentScoreMulti();

  void ShowToastPerfect(const std::string& rank, float timeAutoHide, bool waitAnimation);
  void SetComboScaleAnimation(int currentCombo, float delay);
  void SetComboZoomAnimation(int currentCombo, float delay);
  void SetScaleScoreScaleAnimation(int currentCombo, int currentScaleScore, float delay);
  void SetScaleScoreZoomAnimation(int currentCombo, int currentScaleScore, float delay);

 private:
  void OnCreate() override;

  void OnScoreChanged(int value);
  void GameStatistics_OnPerfectChanged(int perfect);
  void GameStatistics_OnPerfectScaleRankChanged(int rank);
  void GameStatistics_OnPerfectScaleChanged(int perfect, int rank, int delta, float percent);

  int BonusOf(int rank) const;
  // These two say whether there is anything to animate.
  bool ShowCombo(int currentCombo);
  bool ShowBonus(int rank, int bonus);
  void FillGauge(int rank, float percent);

  bool isShowHighScore = false;
  int combo = 0;
};

}  // namespace nutmeg::screens
