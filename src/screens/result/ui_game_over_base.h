#pragma once

#include <string>

#include "data/records/game_config.h"
#include "ui/panels/ui_animation.h"

namespace nutmeg::screens {

/// All that happens around a run's result: the offer to continue a lost run ("reborn"), with its
/// countdown and payment; the ways to leave; interstitials; and sharing the screenshot.
///
/// An offer takes one answer and a result is left once, however often the player taps.
class GameOverScreenBase : public Component {
 public:
  /// The whole screen; the one on its own node when empty. One of the other two shows with it.
  Ref<ui::UIAnimation> anim;
  Ref<ui::UIAnimation> animResult, animContinue;

  // The result.
  Ref<Text> stageName, stageSubName;
  Ref<Button> backButton, restartButton, nextButton, shareButton;
  Ref<Image> shareImage;
  std::string shareTitle = "Can you beat me!?";
  std::string shareMessage = "FREE! Get it now...!";

  // The offer. It needs these two texts; the rest is optional.
  Ref<Text> rebornByDes, rebornByCountDownText;
  Ref<Text> rebornByInfo, rebornByCoinDes, rebornByDiamondDes;
  /// Its fill is the time left, and the dot turns with it.
  Ref<Image> rebornByCountDownImage;
  Ref<Node> rebornByCountDownImageDotTransform;
  Ref<Button> rebornBySkipButton, noThanksButton;
  Ref<Button> rebornByFreeButton, rebornByAdsButton, rebornByCoinButton, rebornByDiamondButton;
  data::RebornBy rebornBy = data::RebornBy::Ads;
  int rebornCountMax = 3;
  /// Seconds of scaled time.
  int rebornElapsedMaxTime = 5;
  /// Of a run's first continue; the second costs twice as much, and so on.
  int rebornByCoinCost = 50;
  int rebornByDiamondCost = 10;
  std::string placementReborn = "Reborn";

  /// `IsShow` only once the result has been counted up; never during the offer.
  ui::UIAnimStatus Status() const { return status; }
  /// The continues taken in this run.
  int RebornCount() const { return rebornCount; }

  virtual void ShowResult();
  virtual void ShowContinue();
  /// A hidden screen does not call back.
  void Hide(Action onHideDone = {});

  // The answers to the offer.
  virtual void RebornByFree();
  virtual void RebornByCoin();
  virtual void RebornByDiamond();
  virtual void RebornByAds();
  virtual void NoReborn();
  /// Takes a second off the countdown.
  void SkipCountDown() { rebornElapsedTime += 1; }

  // The ways to leave the result: to the menu, to the same song, and to the current stage.
  virtual void Back(Action onDone);
  void Back() { Back({}); }
  virtual void Restart();
  virtual void Next();

  /// Asks for an interstitial at the moment named `placement`, unless a song was just bought.
  virtual void CheckToShowInterstitialAds(const std::string& placement, Action onDone);
  /// Shows the share button if the run left a screenshot.
  void CheckScreenshot();
  void Share();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnLateUpdate() override;

  /// Reset a panel before it shows.
  virtual void InitResultData();
  virtual void InitRebornData();
  /// The result panel has come in.
  virtual void OnShowResult() = 0;

  // Each suggests something of its kind to unlock.
  virtual void CheckStageUnlocked(bool random) = 0;
  virtual void CheckItemUnlocked(bool random) = 0;
  virtual void CheckSkinUnlocked(bool random) = 0;
  virtual void CheckWeaponUnlocked(bool random) = 0;
  virtual void CheckThemeUnlocked(bool random) = 0;

  /// Whether it is on screen or coming in, and not yet on its way out.
  bool IsOpen() const;

  ui::UIAnimStatus status = ui::UIAnimStatus::IsHide;
  /// A card has just sold a song.
  bool hasNewUnlock = false;

 private:
  void ClearStageLines();
  void Leave(Action onHidden);
  void ShowShareButton(SpritePtr picture);

  // The offer, in ui_game_over_offer.cpp.
  void ShowPayment();
  bool ShowPrice(Button* button, Text* label, int firstCost) const;
  int PriceNow(int firstCost) const { return firstCost * (rebornCount + 1); }
  Routine DORebornCountDown();
  void StepCountDown();
  void ShowSecondsLeft();
  void Reborn();

  data::RebornType rebornType = data::RebornType::Continue;
  int rebornCount = 0;
  /// From when the offer starts to show until it is answered.
  bool isOfferOpen = false;
  float rebornElapsedTime = 0;
  /// The fraction of the countdown left, as last drawn, and the count shown and just computed.
  float delta = 0;
  std::string timeStr, timeStrLast;
  RoutineHandle countDown;
};

/// The base of the result screen `T`, of which there is one.
template <class T>
class UIGameOverBase : public GameOverScreenBase {
 public:
  static inline ClassWide<Ref<T>> instance;

 protected:
  void OnCreate() override {
    instance = static_cast<T*>(this);
    GameOverScreenBase::OnCreate();
  }
};

}  // namespace nutmeg::screens
