#include "scene/screens/main_menu.h"

#include <array>

#include "core/state/game_state_manager.h"
#include "data/profile/user_data.h"
#include "data/store/data_manager.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "gameplay/effects/particle_lock_at.h"
#include "scene/kit/kit.h"
#include "scene/screens/menu_backdrop.h"
#include "scene/screens/song_row.h"
#include "screens/coins/coin_manager.h"
#include "ui/beat/ui_on_beat.h"
#include "ui/controls/ui_text_number.h"

namespace nutmeg::scene {
namespace {

using core::GameState;
using screens::PopupStage;
using ViewType = PopupStage::ViewType;

constexpr float topBarHeight = 92;
constexpr float tabsTop = 96;
/// How far the "!" of the song list's tab lies below the tab's top edge.
constexpr float badgeDrop = 2;
constexpr float listTop = 160;
constexpr float listBottom = 116;
constexpr float rowSpacing = 10;
constexpr float tileGap = 10;

// Diamonds that fly to the counter: they burst out, drift, and home in during their last second.
// The counter counts up over half their life.
constexpr float diamondLifetime = 1.6f;
constexpr int diamondsInTheAir = 60;
constexpr ParticleSystem::Range diamondSize{22, 30};
constexpr ParticleSystem::Range diamondSpeed{120, 320};
constexpr float diamondDrag = 2.5f;

constexpr std::array views{ViewType::Favorite, ViewType::All, ViewType::Local};

/// Lights the tab of the view that the list shows, also when it refused a switch.
class ViewTabs final : public Component {
 public:
  Ref<PopupStage> songs;
  std::vector<Ref<Toggle>> tabs;

 private:
  void OnLateUpdate() override {
    if (!songs) return;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
      const bool shown = views[i] == songs->viewType;
      if (tabs[i] && tabs[i]->IsOn() != shown && shown) tabs[i]->SetOnSilently(true);
    }
  }
};

/// Shows its node while the favourites view has no songs.
class EmptyViewHint final : public Component {
 public:
  Ref<PopupStage> songs;
  Ref<Node> hint;

 private:
  void OnLateUpdate() override {
    if (!songs || !hint) return;
    const bool empty = songs->viewType == ViewType::Favorite && songs->Rows().empty();
    if (hint->IsActive() != empty) hint->SetActive(empty);
  }
};

int StarTotal() {
  const auto user = data::DataManager::UserData();
  return user ? user->TotalStar() : 0;
}

/// On a canvas of its own, after all the UI, so that the diamonds fly over every panel and popup.
gameplay::ParticleLockAt& AddDiamondFlight(Node& root) {
  Node& sky = root.AddChild("Diamond flight");
  sky.Add<Canvas>();
  Node& emitter = sky.AddChild("Flying diamonds");
  auto& particles = emitter.Add<ParticleSystem>();
  particles.sprite = icons.diamondColour;
  particles.maxParticles = diamondsInTheAir;
  particles.startLifetime = diamondLifetime;
  particles.startSize = diamondSize;
  particles.startSpeed = diamondSpeed;
  particles.startRotation = {-20, 20};
  particles.drag = diamondDrag;
  particles.sizeOverLifetime = Curve::Line(1, 0.7f);
  auto& flight = emitter.Add<gameplay::ParticleLockAt>();
  flight.particle = particles;
  flight.SetStartLifetime(diamondLifetime);
  return flight;
}

screens::CoinManager& AddCounters(Node& menu) {
  Node& bar = Group(menu, "Top").Sized(0, topBarHeight).Across(Anchor::Top);
  Node& logo =
      Picture(bar, "Logo", shapes.logo).Sized(148, 78).At(Anchor::Left, {theme.margin - 6, 2}).node;
  auto& pulse = logo.Add<ui::UIOnBeatScale>();
  pulse.transformsOnBeat.emplace_back(logo);
  pulse.onlyBeatOn = GameState::Idle;

  Node& counters = Row(bar, "Counters", 22, {1, 0.5f}).At(Anchor::Right, {theme.margin, 0});
  Node& stars = Counter(counters, "Stars", icons.starGold).Sized(104, 40);
  stars.Add<CountLabel>(data::UserData::OnStarChanged, StarTotal).label = LabelOf(stars);

  Node& diamonds = Counter(counters, "Diamonds", icons.diamondColour).Sized(128, 40);
  auto& coins = diamonds.Add<screens::CoinManager>();
  coins.number = LabelOf(diamonds).node.Add<ui::UITextNumber>();
  coins.defaultTarget = IconOf(diamonds).node;
  return coins;
}

void AddViews(Node& menu, PopupStage& songs) {
  Node& bar = Segments(menu, "Views",
                       {{"Favourites", Localized("base_Favourites")},
                        {"All songs", Localized("base_AllSongs")},
                        {"My songs", Localized("base_MySongs")}})
                  .At(Anchor::Top, tabsTop);
  auto& sync = bar.Add<ViewTabs>();
  sync.songs = songs;
  for (std::size_t i = 0; i < views.size(); ++i) {
    Toggle& tab = SegmentOf(bar, static_cast<int>(i));
    tab.SetOnSilently(views[i] == songs.viewType);
    tab.onValueChanged.Add(songs, [&songs, view = views[i]](bool isOn) {
      if (isOn) songs.Switch(view);
    });
    sync.tabs.emplace_back(tab);
  }
  // Unlocked songs that were never played. It keeps below the toasts' bar, which would cover it
  // whenever a tab is switched.
  songs.notice =
      Badge(SegmentOf(bar, 1).node, "New", "!").Hidden().At(Anchor::TopRight, {-6, badgeDrop});
}

void AddSongList(Node& menu, PopupStage& songs) {
  auto& panel = Panel(menu, "Songs", ui::UIAnimation::NavigationType::Menu);
  panel.node.Stretch({0, listBottom, 0, listTop});
  songs.anim = panel;

  auto& carousel = VerticalCarousel(panel, "Carousel", SongRowTemplate(), rowSpacing).Stretched();
  songs.scrollView = carousel;
  carousel.onChangedEvent.Add(songs, [&songs] { songs.CheckToPlayMusic(); });

  auto& hint = Column(panel, "No favourites", theme.gap).At(Anchor::Center);
  Icon(hint, "Icon", icons.heartEmpty, 64).Tinted(theme.muted);
  Label(hint, "Label", Localized("base_NoFavourites"), theme.type.heading).Tinted(theme.muted);
  auto& empty = panel.node.Add<EmptyViewHint>();
  empty.songs = songs;
  empty.hint = hint;
}

Button& Tile(Node& bar, std::string name, SpritePtr icon, const char* key) {
  return TileButton(bar, std::move(name), std::move(icon), Localized(key));
}

PopupStage& BuildSongList(Parent uiRoot) {
  auto& songs = Group(uiRoot, "Song list")->Add<PopupStage>();
  songs.defaultThumbs.push_back(LoadSprite("tracks/default_thumb"));
  songs.ownSongThumb = "local_thumb";
  return songs;
}

}  // namespace

MainMenu BuildMainMenu(Node& root, Parent uiRoot) {
  MenuBackdrop& backdrop = BuildMenuBackdrop(root);
  PopupStage& songs = BuildSongList(uiRoot);

  auto& screen = ScreenPanel(uiRoot, "Main menu");
  // The menu's backdrop is drawn by a camera: this only keeps the pointer from the pitch.
  Picture(screen, "Blocker", {}, Color::clear).Stretched().blocksPointer = true;
  screen.OnStart.Add(backdrop, [&backdrop, &songs] {
    backdrop.Show(true);
    if (songs.scrollView && songs.scrollView->currentIndex < 0) {
      songs.CentreCurrentSong(true);
    } else {
      songs.CheckToPlayMusic();
    }
  });
  screen.OnHideCompleted.Add(backdrop, [&backdrop] { backdrop.Show(false); });
  // Previews start only in the menus. Back from a run, the rows show its records and what it
  // unlocked, and the list may suggest a song.
  core::GameStateManager::OnStateChanged.Add(
      songs, [&songs, &screen](GameState current, GameState last) {
        if (current != GameState::Idle) return;
        if (last != GameState::None && last != GameState::LoadMain) return songs.FillData();
        if (screen.node.IsActive()) songs.CheckToPlayMusic();
      });

  // The rows pass under the bars as they leave.
  AddSongList(screen.node, songs);
  AddCounters(screen.node).particle = AddDiamondFlight(root);
  AddViews(screen.node, songs);

  Node& bar = Row(screen, "Shops", tileGap).At(Anchor::Bottom, theme.margin);
  Button& balls = Tile(bar, "Balls", icons.ball, "base_Balls");
  Button& characters = Tile(bar, "Characters", icons.shirt, "base_Characters");
  Button& themes = Tile(bar, "Themes", icons.stadium, "base_Themes");
  Button& settings = Tile(bar, "Settings", icons.settings, "base_Settings");
  return {screen, songs, balls, characters, themes, settings};
}

}  // namespace nutmeg::scene
