#include "play/long_song_run.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>

#include "core/state/game_state_manager.h"
#include "driver/practice.h"
#include "engine/app/device.h"
#include "engine/app/input.h"
#include "engine/app/time.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/io/files.h"
#include "gameplay/run/game_core_manager.h"
#include "music/chart/midi_utils.h"
#include "music/players/music_manager.h"

namespace nutmeg::bench {
namespace {

using core::GameState;
using core::GameStateManager;
using gameplay::GameCoreManager;
using music::MusicManager;

enum class Stop { Pause, Background, Loss };

/// What the player does, at shares of the song.
struct Moment {
  float share;
  Stop stop;
};
constexpr Moment moments[] = {{0.08f, Stop::Pause}, {0.17f, Stop::Pause}, {0.25f, Stop::Background},
                              {0.35f, Stop::Loss},  {0.5f, Stop::Pause},  {0.65f, Stop::Loss},
                              {0.8f, Stop::Pause}};

/// Seconds that a pause, and the result of a loss, last.
constexpr float pauseTime = 0.5f;
constexpr float lossTime = 1;
/// Of the song, before the first note and after the last.
constexpr float quietStart = 3;
constexpr float quietEnd = 4;
/// Screen points, from the lower left: on the pitch.
constexpr Vec2 pitch{270, 400};

GameState State() { return GameStateManager::CurrentState(); }

}  // namespace

void WriteLongSong(const std::string& path) {
  Bytes joined;
  for (const char* track : {"william_tell", "can_can", "radetzky_march"}) {
    const auto part = Files::Read(std::filesystem::path(Device::Paths().assets) / "tracks" /
                                  (std::string(track) + ".mp3"));
    if (part) joined.insert(joined.end(), part->begin(), part->end());
  }
  Files::Write(path, joined);
}

music::NoteList NotesAlong(float songSeconds) {
  constexpr float gaps[] = {0.5f, 0.25f, 0.25f, 0.5f, 1, 0.5f, 0.75f};
  music::NoteList notes{std::make_shared<music::NoteData>()};
  for (float at = quietStart; at < songSeconds - quietEnd;) {
    const music::NoteData& last = *notes.back();
    const float gap = at - last.atTime;
    notes.back()->deltaTimeWithNext = gap;
    notes.push_back(std::make_shared<music::NoteData>(music::NoteData{
        .index = last.index + 1, .atTime = at, .deltaTimeWithPrev = gap, .deltaTimeWithNext = 1}));
    at += gaps[notes.size() % std::size(gaps)];
  }
  return music::MidiUtils::UpdateNoteType(notes);
}

void LongSongRun::OnFirstFrame() {
  // As the settings' slider has it for a player who never moved it.
  MusicManager::latency = Audio::OutputLatency();
  GameCoreManager::SetIsAuto(true);
  driver::Practice::Begin(NotesAlong(song->Length()), song);
  nextStopAt = moments[0].share * song->Length();
}

void LongSongRun::OnUpdate() {
  if (isOver) return;
  const GameState state = State();
  if (state == GameState::Ready && !isHeld) {
    isHeld = true;  // Until play begins: one touch starts it, a second would be a tap.
    Touch();
  } else if (state == GameState::Play) {
    isHeld = false;
    PlayOn();
  } else if (state == GameState::Pause && (heldFor += Time::UnscaledDelta()) >= pauseTime) {
    heldFor = -1e9f;  // Once.
    Touch();
  } else if (state == GameState::WaitGameOver || state == GameState::WaitComplete) {
    AfterTheLoss();
  }
}

void LongSongRun::PlayOn() {
  const auto* run = GameCoreManager::instance.Get();
  if (stopsMade >= std::ssize(moments) || run->Elapsed() < nextStopAt) return;
  const Stop stop = moments[stopsMade].stop;
  ++stopsMade;
  nextStopAt = stopsMade < std::ssize(moments) ? moments[stopsMade].share * song->Length() : 0;
  switch (stop) {
    case Stop::Pause:
      heldFor = 0;
      GameStateManager::Pause();
      break;
    case Stop::Background:
      Notify(leaveForAMoment);
      break;
    case Stop::Loss:
      // The next target goes by untouched.
      GameCoreManager::SetIsAuto(false);
      heldFor = 0;
      break;
  }
}

void LongSongRun::AfterTheLoss() {
  if (GameCoreManager::IsAuto()) {
    isOver = true;  // The end of the song.
    return;
  }
  if ((heldFor += Time::UnscaledDelta()) < lossTime) return;
  GameCoreManager::SetIsAuto(true);
  ++continues;
  driver::Practice::Continue();
}

void LongSongRun::Touch() {
  Input::Post({PointerInput::Kind::Down, pitch});
  Input::Post({PointerInput::Kind::Up, pitch});
}

// After the updates. The mixer's output moves on in the device's blocks, whenever the device asks;
// so what it has put out is taken back by its lead over the frames, to the moment of this frame.
void LongSongRun::OnLateUpdate() {
  const auto* run = GameCoreManager::instance.Get();
  const AudioSource* music = MusicManager::AudioSourceReal();
  // In the frame that play begins or goes on, the mixer is handed the music only after this.
  if (!std::exchange(wasPlaying, State() == GameState::Play) || !wasPlaying || !run || !music) {
    return;
  }
  const Mixer& mixer = App::Current().Get<Mixer>();
  const std::optional<double> lead = mixer.Lead();
  const double putOut = static_cast<double>(music->HeardPosition()) + Audio::OutputLatency();
  // Unless the device took samples in between, or the mixer holds for a stalled frame.
  if (!lead || lead != mixer.Lead()) return;
  const double ahead = putOut - *lead - run->Elapsed();
  mostAhead = frames ? std::max(mostAhead, ahead) : ahead;
  leastAhead = frames ? std::min(leastAhead, ahead) : ahead;
  reached = std::max(reached, run->Elapsed());
  ++frames;
}

}  // namespace nutmeg::bench
