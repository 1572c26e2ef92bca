// How screens look while they change, frame by frame, on the real scene.

#include <fmt/format.h>

#include <cstdlib>

#include "data/records/game_data.h"
#include "data/store/data_manager.h"
#include "driver/song_chooser.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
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

void DumpShot(driver::Driver& game, const std::string& name) {
  if (const char* folder = std::getenv("LOOKS_SHOTS"))
    game.Shot(fmt::format("{}/{}.png", folder, name));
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
  DumpShot(*game, "lost");
  EXPECT_EQ(ExpectCardsLaidOut(), 2);

  // Completed: a song that the stars have earned, and one to buy.
  Tap("Restart");
  CompleteRun();
  UntilTappable("Restart", 20);
  DumpShot(*game, "completed");
  EXPECT_EQ(ExpectCardsLaidOut(), 1);
}

}  // namespace
}  // namespace nutmeg::test
