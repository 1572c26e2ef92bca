/*
 * Turns one line of text into an action on the `Driver` and a line of JSON. The first word picks
 * an entry from a table, the words after it are checked against that entry's pattern, and the
 * entry's function then reads them, acts and may add fields to the answer. A standard exception
 * thrown on the way becomes the error answer. The usage message and the list of commands come from
 * the same table, so a new entry there is all that a new command needs.
 */
#include "driver/commands.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/state/game_state_manager.h"
#include "driver/arguments.h"
#include "driver/monkey.h"
#include "driver/song_chooser.h"
#include "driver/status.h"
#include "driver/steering_bot.h"
#include "engine/base/text.h"

namespace nutmeg::driver {

using Json = nlohmann::ordered_json;

namespace {

/// What a command works with. It reads all its arguments before it acts.
struct Call {
  Driver& driver;
  Arguments arguments;
  // What a command answers when it returns without throwing. The JSON type keeps the order of
  // insertion, so "ok" stays first.
  Json answer = {{"ok", true}};
};

struct Command {
  std::string_view name;
  /// A pattern for `Arguments::Fit`.
  std::string_view arguments;
  std::string_view help;
  // A plain function pointer, so the lambdas in the table must not capture anything.
  void (*run)(Call&);
};

/// From window pixels, which are counted from the top left.
Vec2 ReadPoint(Call& call) {
  // Each read uses up a word, so x has to be read before y. On a screen 1000 pixels high, "200 30"
  // becomes the point (200, 970).
  const float x = call.arguments.Number();
  return {x, static_cast<float>(call.driver.host.screenSize.y) - call.arguments.Number()};
}

// Tries the values from 0 up to `UpgradeRoom`, so a state numbered after that one would not be
// found. The case of the letters counts.
core::GameState StateNamed(const std::string& name) {
  for (int value = 0; value <= static_cast<int>(core::GameState::UpgradeRoom); ++value) {
    const auto state = static_cast<core::GameState>(value);
    if (NameOf(state) == name) return state;
  }
  throw Failure("There is no state \"" + name + "\"");
}

// All the names are looked up before a frame runs, so a misspelt one fails at once. If one of the
// states already holds, it succeeds without running a frame.
void Until(Call& call) {
  std::vector<core::GameState> wanted;
  for (const std::string& name : Split(call.arguments.Word(), ',')) {
    wanted.push_back(StateNamed(name));
  }
  const auto current = core::GameStateManager::CurrentState;
  // `current` is called anew at each check, as the state changes between frames.
  const auto isReached = [&] { return std::count(wanted.begin(), wanted.end(), current()) > 0; };
  if (!call.driver.WaitUntil(isReached, call.arguments.Duration())) {
    throw Failure(fmt::format("The state is still {}", NameOf(current())));
  }
  call.answer["state"] = NameOf(current());
}

void Steer(Call& call) {
  // Looks at the first word through a copy. Reading it from the call itself would use up the
  // offset that `Number` reads next.
  if (Arguments(call.arguments).Word() == "off") return SteeringBot::Stop(call.driver);
  const float offset = call.arguments.IsEmpty() ? 0 : call.arguments.Number();
  const float earliness =
      call.arguments.IsEmpty() ? SteeringBot::nearestFrame : call.arguments.Number();
  // Checked before `Start`, which stops the earlier bot and clamps the value: a refused command
  // leaves that bot playing.
  if (earliness < 0 || earliness > SteeringBot::nearestFrame) {
    throw Failure("A tap may come from 0 to 0.5 of a frame early");
  }
  SteeringBot::Start(call.driver, offset, earliness);
}

void AnswerStatus(Call& call) {
  const Status status = ReadStatus();
  Json songs = Json::array();
  // The names bind by position to the fields of `Status::Song`. Swapping `stars` and `best` there
  // would still compile, and mix up the answer.
  for (const auto& [id, unlocked, stars, best] : status.songs) {
    songs.push_back({{"id", id}, {"unlocked", unlocked}, {"stars", stars}, {"best", best}});
  }
  call.answer.update({{"state", status.state},
                      {"stage", status.stage},
                      {"score", status.score},
                      {"stars", status.stars},
                      {"accuracy", status.accuracy},
                      {"coins", status.coins},
                      {"clock", status.clock},
                      {"audio", status.audio},
                      {"texts", status.texts},
                      {"controls", status.controls},
                      {"songs", songs},
                      {"exceptions", status.exceptions}});
}

constexpr Command commands[] = {
    {"wait", "S", "runs S seconds",
     [](Call& call) { call.driver.Wait(call.arguments.Duration()); }},
    {"until", "STATE[,STATE] S", "runs until one of the states; fails after S seconds", Until},
    {"down", "X Y", "presses at window pixels from the top left",
     [](Call& call) { call.driver.Down(ReadPoint(call)); }},
    {"move", "X Y", "moves the finger", [](Call& call) { call.driver.Move(ReadPoint(call)); }},
    {"up", "", "lifts the finger", [](Call& call) { call.driver.Up(); }},
    {"back", "", "presses the back key", [](Call& call) { call.driver.Back(); }},
    {"tap", "NAME...", "taps the control of that name or text; fails if hidden or covered",
     [](Call& call) { call.driver.Tap(call.arguments.Rest()); }},
    {"song", "[ID]", "drags the song list to that song (no id: the empty slot) and taps it",
     [](Call& call) {
       ChooseSong(call.driver, call.arguments.IsEmpty() ? "" : call.arguments.Word());
     }},
    {"steer", "[OFFSET|off] [EARLY]",
     "from now on a bot plays, aiming OFFSET units beside each target; in the tap mode it taps up "
     "to EARLY of a frame before each note (0 to 0.5, by default 0.5)",
     Steer},
    {"pick", "FILE...", "answers the open file picker with that file",
     [](Call& call) { call.driver.Pick(call.arguments.Rest()); }},
    {"network", "on|off", "connects or disconnects the device",
     [](Call& call) { call.driver.SetNetwork(call.arguments.OnOrOff()); }},
    {"background", "", "leaves the game", [](Call& call) { call.driver.SetBackground(true); }},
    {"foreground", "", "returns to it", [](Call& call) { call.driver.SetBackground(false); }},
    {"monkey", "S", "S seconds of random taps, drags, back keys and device events",
     [](Call& call) { RunMonkey(call.driver, call.arguments.Duration()); }},
    {"shot", "FILE.png...", "draws the frame",
     [](Call& call) { call.driver.Shot(call.arguments.Rest()); }},
    {"status", "", "tells how the game stands", AnswerStatus},
    {"quit", "", "quits as closing the window does", [](Call& call) { call.driver.Quit(); }},
};

// "tap" with "NAME..." gives "tap NAME". The trim takes off the space left behind a command
// without arguments.
std::string UsageOf(const Command& command) {
  return Trim(fmt::format("{} {}", command.name, Replace(command.arguments, "...", "")));
}

// An empty line arrives here as an empty name, which matches no entry and so throws.
const Command& CommandNamed(const std::string& name) {
  for (const Command& command : commands) {
    if (command.name == name) return command;
  }
  throw Failure("There is no command \"" + name + "\"");
}

Json Run(Driver& driver, std::string_view line) {
  Call call{driver, Arguments(line)};
  const Command& command = CommandNamed(call.arguments.Word());
  // The name has been read by now, so the pattern covers only the words after it. Wrong usage is
  // reported even when the game has quit.
  if (!call.arguments.Fit(command.arguments)) throw Failure("Usage: " + UsageOf(command));
  if (driver.HasQuit()) throw Failure("The game has quit");
  command.run(call);
  return call.answer;
}

}  // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
  Json answer;
  try {
    answer = Run(driver, line);
  } catch (const std::exception& error) {
    // Replaces the whole answer, so fields that the command had already set are dropped. What it
    // did to the game stays done.
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // This stands outside the `try`. With `replace`, bytes that are not valid UTF-8 turn into
  // replacement characters, where the default handler would throw.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string DescribeCommands() {
  std::string text;
  for (const Command& command : commands) {
    // Pads the usage to 28 columns. The longest, "steer [OFFSET|off] [EARLY]", takes 26.
    text += fmt::format("  {:<28}{}\n", UsageOf(command), command.help);
  }
  return text;
}

}  // namespace nutmeg::driver
