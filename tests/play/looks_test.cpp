// How screens look while they change, frame by frame, on the real scene.

#include <fmt/format.h>

#include <functional>
#include <optional>

#include "data/records/game_data.h"
#include "data/store/data_manager.h"
#include "driver/song_chooser.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "engine/ui/projection.h"
#include "play/play_test.h"
#include "screens/result/ui_game_over.h"
#include "screens/result/ui_new_unlock.h"

namespace nutmeg::test {
namespace {

/// Where the node is seen, when it is shown at all.
std::optional<Rect> SeenRect(const Node* node) {
  if (!node || !node->IsActiveInScene()) return std::nullopt;
  return SeenBounds(*node, node->LocalRect());
}

class Looks : public PlayTest {
 protected:
  /// How many of the result's cards show a price. Each card in use shows a mark or a price, and
  /// the price lies apart from all else on the card.
  static int ExpectCardsLaidOut() {
    const Ref<screens::UIGameOver>& result = screens::UIGameOver::instance;
    int prices = 0;
    for (const auto& card : result->uiNewUnlocks) {
      if (!card->InUse()) continue;
      const auto tag = SeenRect(card->priceTag.Get());
      const auto play = SeenRect(card->letsPlay.Get());
      const auto video = SeenRect(card->watchAd.Get());
      EXPECT_TRUE(tag || play || video) << card->node.name << " tells nothing of what a tap does";
      if (!tag) continue;
      ++prices;
      const std::vector<std::pair<const char*, std::optional<Rect>>> others{
          {"thumbnail", SeenRect(&card->icon->node)},
          {"title", SeenRect(&card->title->node)},
          {"description", SeenRect(&card->description->node)},
          {"video mark", video},
          {"play mark", play}};
      for (const auto& [what, other] : others) {
        EXPECT_FALSE(other && HasArea(Overlap(*tag, *other)))
            << card->node.name << ": the price lies over the " << what;
      }
    }
    return prices;
  }
};

TEST_F(Looks, TheResultsSongCardsLayTheirPricesApartFromTheirMarks) {
  ArrangeSave([](data::GameData& saved) { saved.user->SetTotalCoin(100); });
  LaunchToMenu();
  driver::ChooseSong(*game, "ode_to_joy");
  // Lost at once: two songs to buy.
  LoseRun();
  UntilTappable("Restart", 20);
  EXPECT_EQ(ExpectCardsLaidOut(), 2);

  // Completed: a song that the stars have earned, and one to buy.
  Tap("Restart");
  CompleteRun();
  UntilTappable("Restart", 20);
  EXPECT_EQ(ExpectCardsLaidOut(), 1);
}

/// The pause card, with its title and its two buttons.
struct PauseCard {
  PauseCard() : panel(Scene::Root().Find("Paused")) {
    if (!panel) throw driver::Failure("No pause card");
    for (const char* part : {"Title", "Resume", "Home"}) parts.push_back(panel->Find(part));
  }

  /// Each of the title and the buttons that can be seen.
  std::string Seen() const {
    std::string seen;
    for (const Node* part : parts) seen += part && IsOnScreen(*part) ? part->name + " " : "";
    return seen;
  }

  Node* panel;
  std::vector<Node*> parts;
};

TEST_F(Looks, ThePauseCardLeavesWithItsButtons) {
  for (const int framesPerSecond : {60, 10, 240}) {
    SCOPED_TRACE(fmt::format("{} frames a second", framesPerSecond));
    options.framesPerSecond = framesPerSecond;
    LaunchToMenu();
    driver::ChooseSong(*game, "ode_to_joy");
    StartRun();
    Wait(1);
    const PauseCard card;
    const std::string whole = "Title Resume Home ";
    // Resumed once the card is up, with its button or beside it, and while it is still coming.
    const std::vector<std::pair<std::string, std::function<void()>>> resumes{
        {"the button", [&] { game->Tap("Resume"); }},
        {"a touch beside it", [&] { game->TapAt({40, 200}); }},
        {"the back key at once", [&] { game->Back(); }}};
    for (const auto& [how, resume] : resumes) {
      SCOPED_TRACE("resumed by " + how);
      Tap("Pause");
      Until(GameState::Pause, 1);
      if (how != "the back key at once") Settle();
      ASSERT_EQ(card.Seen(), whole);
      resume();
      Until(GameState::Play, 1);
      for (int frame = 0; frame < framesPerSecond; ++frame) {
        const std::string seen = card.Seen();
        EXPECT_TRUE(seen.empty() || seen == whole) << "frame " << frame << " shows " << seen;
        game->Step();
      }
      EXPECT_EQ(card.Seen(), "");
      Wait(0.5);
    }
    game->Quit();
  }
}

TEST_F(Looks, TheBadgeOfTheAllTabStaysWhileTheViewsSwitch) {
  for (const int framesPerSecond : {60, 10, 240}) {
    SCOPED_TRACE(fmt::format("{} frames a second", framesPerSecond));
    // A song that is unlocked and was never played.
    ArrangeSave([](data::GameData&) {
      data::DataManager::StageDatas()->Find("auld_lang_syne")->isUnlocked = true;
    });
    options.framesPerSecond = framesPerSecond;
    LaunchToMenu();
    const Ref<Node> badge = Scene::Root().Find("Views")->Find("All songs")->Find("New");
    // A tab's switch brings a toast, whose bar comes down to the tabs.
    const Ref<Node> toastBar = Scene::Root().Find("Toast")->Find("Bar");
    const auto isCovered = [&] {
      const auto bar = SeenRect(toastBar.Get());
      return bar && HasArea(Overlap(*bar, SeenBounds(*badge, badge->LocalRect())));
    };
    // The list looks for new songs once it has filled its rows.
    Tap("My songs");
    Until([&] { return IsOnScreen(*badge); }, "the badge");
    for (const char* tab : {"All songs", "Favourites", "My songs", "All songs"}) {
      SCOPED_TRACE(tab);
      Settle();
      Tap(tab);
      for (int frame = 0; frame < 2 * framesPerSecond; ++frame) {
        ASSERT_TRUE(IsOnScreen(*badge)) << "frame " << frame;
        ASSERT_FALSE(isCovered()) << "frame " << frame << ": the toast covers the badge";
        game->Step();
      }
    }
    game->Quit();
  }
}

}  // namespace
}  // namespace nutmeg::test
