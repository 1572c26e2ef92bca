/*
 * Sends text commands to a driver that runs a four-button menu and checks the JSON that comes
 * back. Each button notes its name in `clicks`, which shows what a command really hit. The frame
 * count shows how much game time a command took. Every test starts from a freshly launched game,
 * and some launch another in the same folder.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/state/game_state_manager.h"
#include "driver/commands.h"
#include "engine/app/device.h"
#include "engine/app/time.h"
#include "engine/io/files.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "host/common/temporary_folder.h"
#include "services/bridges/picker_helper.h"

namespace nutmeg::test {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

/// The driver's commands, on a small menu instead of the game.
class DriverTest : public testing::Test {
 protected:
  Node& AddButton(Node& canvas, const std::string& name, const std::string& label, float y) {
    Node& node = canvas.AddChild(name);
    node.SetSize({300, 100});
    node.SetAnchoredPosition({0, y});
    node.Add<Image>().color = {1, 0, 0, 1};
    // The name is captured by copy, since the parameter refers to a temporary that is gone by the
    // time of a click.
    node.Add<Button>().onClick.Add(node, [this, name] { clicks.push_back(name); });
    node.AddChild("Label").Add<Text>().text = label;
    return node;
  }

  void BuildMenu() {
    Scene::Root().AddChild("State").Add<core::GameStateManager>();
    Node& canvas = Scene::Root().AddChild("Canvas");
    canvas.Add<Canvas>();
    AddButton(canvas, "Play", "Kick <b>off</b>", 300);
    AddButton(canvas, "Secret", "Psst", 150).SetActive(false);
    AddButton(canvas, "Shop", "Buy", 0);
    // It has the place of Shop and is added later, so it lies on top: Shop is active but cannot be
    // tapped.
    AddButton(canvas, "Confirm", "Quit", 0);
  }

  void Launch(std::uint64_t seed = 1) {
    game.reset();
    game.emplace(driver::DriverOptions{.dataFolder = folder.Path(),
                                       .seed = seed,
                                       .buildScene = [this](const auto&) { BuildMenu(); }});
  }
  void SetUp() override { Launch(); }

  // An answer that is not JSON throws here and fails the test.
  json Ask(const std::string& line) { return json::parse(driver::RunCommand(*game, line)); }
  // The answer has to be exactly `{"ok": true}`, so commands that return more go through `Ask`.
  void Do(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) EXPECT_EQ(Ask(line), json({{"ok", true}})) << line;
  }

  // Members are destroyed in reverse order: the game goes first, while the folder it uses and the
  // list its buttons write to still exist.
  host::TemporaryFolder folder;
  std::vector<std::string> clicks;
  std::optional<driver::Driver> game;
};

TEST_F(DriverTest, TapsByNameByTextAndByWindowPixels) {
  // Play spans 250 to 350 above the centre of a 960 px high window, which is 130 to 230 px from
  // the top, so 140 hits it. Names ignore case, markup and stray spaces.
  Do({"tap Play", "  tap  kick off\r", "tap Quit", "down 270 140", "move 275 145", "up"});
  EXPECT_THAT(clicks, ElementsAre("Play", "Play", "Confirm", "Play"));

  // A press in the background is accepted but clicks nothing, so the count stays at 4.
  Do({"background", "down 270 140", "up", "foreground", "wait 0.1"});
  EXPECT_EQ(clicks.size(), 4);
}

TEST_F(DriverTest, WhatCannotBeDoneIsAnsweredWithWhy) {
  const std::pair<std::string, std::string> cases[] = {
      {"tap Shop", "covered"},       {"tap Secret", "on screen"},   {"tap", "Usage: tap NAME"},
      {"dance \xff", "no command"},  {"tap \xff", "on screen"},     {"wait", "Usage"},
      {"wait soon", "not a number"}, {"wait -1", "Seconds"},        {"wait 1e30", "Seconds"},
      {"down 1", "Usage: down X Y"}, {"up now", "Usage"},           {"network maybe", "neither"},
      {"until Lunch 1", "no state"}, {"until Play 0", "still None"}};
  for (const auto& [line, why] : cases) {
    const json answer = Ask(line);
    EXPECT_EQ(answer["ok"], false) << line;
    EXPECT_THAT(answer.value("error", ""), HasSubstr(why)) << line;
  }
  // The launch itself made one frame; a refused command must not step the game.
  EXPECT_EQ(Time::FrameCount(), 1);
}

TEST_F(DriverTest, WaitsAndTellsHowThingsStand) {
  Do({"wait 2", "background", "wait 5", "foreground", "network off"});
  // 1 frame from the launch and 2 s at 60 a second make 121. The 5 s in the background add none.
  EXPECT_EQ(Time::FrameCount(), 121);
  EXPECT_EQ(Device::Network(), Reachability::NotReachable);

  // Frame 150 comes within the second allowed, which would last until frame 181.
  game->beforeFrame = [] {
    if (Time::FrameCount() == 150) core::GameStateManager::Idle();
  };
  EXPECT_EQ(Ask("until Play,Idle 1")["state"], "Idle");
  EXPECT_EQ(Time::FrameCount(), 151);

  const json status = Ask("status");
  EXPECT_EQ(status["state"], "Idle");
  EXPECT_EQ(status["texts"], json({"Kick off", "Buy", "Quit"}));
  // Shop's text is listed above although it is covered, but only what a tap can reach counts as a
  // control.
  EXPECT_EQ(status["controls"], json({"Play", "Confirm"}));
  EXPECT_EQ(status["exceptions"], 0);

  Do({"quit"});
  EXPECT_EQ(Ask("wait 1")["error"], "The game has quit");
}

TEST_F(DriverTest, PickAnswersTheOpenPicker) {
  // `/` binds tighter than `+`, so the path is joined first.
  EXPECT_EQ(Ask("pick " + folder / "song.mp3")["error"], "There is no file picker open");
  game.reset();
  game.emplace(driver::DriverOptions{
      .dataFolder = folder.Path(), .buildScene = [](const scene::GameOptions& options) {
        services::PluginHelper::library = options.services.android;
        Scene::Root().AddChild("PickerHelper").Add<services::PickerHelper>();
      }});
  std::vector<std::string> picked;
  services::PickerHelper::OnPickCompleted.Add(
      *services::PickerHelper::instance, [&](const std::string& path) { picked.push_back(path); });
  services::PickerHelper::PickFile("Select your music file (MP3)", "audio/*", true, "");
  Do({"wait 0.1"});
  // The refusal leaves the picker open: the next pick is taken without a new `PickFile`.
  EXPECT_THAT(Ask("pick " + folder / "missing.mp3").value("error", ""), HasSubstr("no file"));
  Files::Write(folder / "my song.mp3", "ID3");
  Do({"pick " + folder / "my song.mp3", "wait 0.1"});
  // The game is told of a path in its own data folder, not the one that was picked.
  EXPECT_THAT(picked, ElementsAre(folder / "picked/1/my song.mp3"));
}

TEST_F(DriverTest, AShotIsThePicture) {
  Do({"shot " + folder / "my shot.png"});
  const TexturePtr shot = Texture::FromPng(Files::Read(folder / "my shot.png").value());
  EXPECT_EQ(shot->Size(), Pixels(540, 960));
  // The picture counts y from the bottom, where Play spans 730 to 830; x 120 is its left edge.
  EXPECT_EQ(shot->At({120, 820}), Color(1, 0, 0, 1));
  // A file stands where the path needs a folder, so the picture cannot be written.
  EXPECT_EQ(Ask("shot " + folder / "my shot.png/inside.png")["ok"], false);
}

TEST_F(DriverTest, TheMonkeyIsRepeatableAndNeverConfirmsQuitting) {
  const auto clicksWith = [&](std::uint64_t seed) {
    Launch(seed);
    Do({"monkey 120"});
    EXPECT_NEAR(game->Elapsed(), 120, 1);
    EXPECT_FALSE(App::Current().IsInBackground());
    // Empties the list as well, so the next seed starts from none.
    return std::exchange(clicks, {});
  };
  const auto first = clicksWith(5);
  EXPECT_GT(first.size(), 30);
  // Confirm is the only other button in reach, so a single click on it would show here.
  EXPECT_THAT(first, testing::Each("Play"));
  EXPECT_EQ(clicksWith(5), first);
  EXPECT_NE(clicksWith(6), first);
}

}  // namespace
}  // namespace nutmeg::test
