#pragma once

#include <string>
#include <vector>

#include "core/state/game_state.h"
#include "data/records/stage_data.h"
#include "screens/result/ui_game_over_base.h"

namespace nutmeg::screens {

class UINewUnlock;
class UIReward;

/// The result of a run. It counts up the stars, the score and the other numbers, raises the song's
/// records, offers to multiply the coins earned, and suggests up to two songs. Leaving it credits
/// the coins.
class UIGameOver final : public UIGameOverBase<UIGameOver> {
 public:
  std::vector<Ref<Image>> starImages;
  Ref<Text> score;
  /// Optional.
  Ref<Text> accurate, combo, rank;
  std::string scoreFormat = "{0}";
  std::string accurateFormat = "{0}<size=14>%</size>";
  std::string comboFormat = "<size=14>x</size>{0}";
  /// Of the two coin counts.
  std::string rankFormat = "{0}";

  std::string soundScoreFxCount = "sfx_score_count";
  std::string soundScoreFxComplete = "sfx_score_complete";
  std::string soundScoreFxBest = "sfx_score_best";
  /// For the steps and the ends of the other counts.
  std::string soundFxCount, soundFxEnd;

  /// The coins earned, and the same multiplied by `scaleCoinValue` for a video.
  Ref<Text> coin, scaleCoin;
  int scaleCoinValue = 5;
  Ref<Node> scaleCoinGroup;
  Ref<Text> scaleCoinDetail;
  Ref<Button> scaleCoinButton;

  std::vector<Ref<UINewUnlock>> uiNewUnlocks;
  Ref<UIReward> uiReward;

  // Moments for the scene to celebrate.
  /// With the star's index.
  Event<int> onStarLanded;
  Event<> onNewRecord;

  /// The offer to continue or the result, for `GameOver` and `Complete`.
  void Show(core::GameState gameState);
  bool IsShowContinue() const;

  using GameOverScreenBase::Back;
  void Back(Action onDone) override;
  void Restart() override;
  void Next() override;

  /// Shows the first free card and returns it; null when all are in use.
  UINewUnlock* SetNewUnlock(SpritePtr sprite, const std::string& title,
                            const std::string& description, bool showWatchAd, bool showLetsPlay,
                            Action actionOnClick, const std::string& soundFx);
  /// Credits the run's coins, and hides the cards.
  void ResetSuggestion();

 private:
  void OnFirstFrame() override;

  void InitResultData() override;
  void EarnCoins();
  void MultiplyCoins();
  std::string MultiplierPlacement() const;
  void SettleUp(const std::string& adMoment);
  static void OnShowVideoAdDone();

  // The counting up, in ui_game_over_sequence.cpp.
  void OnShowResult() override;
  void DOStarsAnimation(const Action& onDone);
  void DOScoreAnimation(const Action& onDone, float animationTime, float delayTime);
  void DONumberAnimation(const Action& onDone);
  void AnnounceScore();
  bool CountLine(Text* line, int value, const std::string& format, float delay) const;
  void CountCoins(float delay);
  void ShowButton();
  static void KeepRecords();

  // The cards, in ui_game_over_suggestions.cpp.
  void SuggestionAds();
  void CheckStageUnlocked(bool random) override;
  void CheckItemUnlocked(bool /*random*/) override {}
  void CheckSkinUnlocked(bool /*random*/) override {}
  void CheckWeaponUnlocked(bool /*random*/) override {}
  void CheckThemeUnlocked(bool /*random*/) override {}
  void SuggestStage(bool random);
  bool Suggest(const data::StagePtr& stage, data::UnlockType way);
  void TakeSuggestion(const data::StagePtr& stage, data::UnlockType way);
  void UnlockAndPlay(const data::StagePtr& stage, data::UnlockType way);
};

}  // namespace nutmeg::screens
