/*
 * Builds a scene of just the managers and the play field, and starts runs in it. `BuildScene` has
 * to come first, as the others reach the managers and the field that it adds. `Begin` hands over
 * the notes and the clip before it requests the run, and `Continue` goes on with those already
 * set.
 */
#include "driver/practice.h"

#include "core/settings/quality_manager.h"
#include "core/state/delay_action.h"
#include "core/state/game_state_manager.h"
#include "driver/driver.h"
#include "engine/app/device.h"
#include "engine/io/files.h"
#include "engine/scene/scene.h"
#include "gameplay/road/road_manager.h"
#include "music/chart/midi_helper.h"
#include "music/players/music_manager.h"
#include "music/players/sound_manager.h"

namespace nutmeg::driver {
namespace {

using core::GameState;
using core::GameStateManager;
using music::MidiHelper;
using music::MusicManager;

void AddManagers(Node& node) {
  node.Add<GameStateManager>();
  node.Add<core::DelayAction>();
  node.Add<core::QualityManager>();
  node.Add<MidiHelper>();
  node.Add<AudioSource>();
  node.Add<MusicManager>();
  node.Add<music::SoundManager>();
}

/// What the screens do to the music.
void FollowWithMusic(GameState current, GameState /*last*/) {
  // `Play` is entered both at the start of a run and after a pause, so this serves for both.
  if (current == GameState::Play) MusicManager::UnPause(1);
  if (current == GameState::Pause) MusicManager::Pause();
  if (current == GameState::WaitGameOver) MusicManager::Stop();
}

}  // namespace

void Practice::BuildScene(const scene::GameOptions& options) {
  using enum gameplay::GameControlType;
  Template("Managers", AddManagers).Instantiate(Scene::Root());
  auto& field = scene::BuildPlayField(Scene::Root(),
                                      options.control == scene::ControlMode::Tap ? Touch : Drag);
  // Assigns the function, not its result: the notes are set only later, by `Begin`.
  field.roads->stageNotes = MidiHelper::NoteDatas;
  GameStateManager::OnStateChanged.Add(field, FollowWithMusic);
}

// Searches the scene at each call, and needs the field to be there.
scene::PlayField& Practice::Field() { return *Scene::Root().GetInChildren<scene::PlayField>(); }

void Practice::Begin(music::NoteList notes, AudioClipPtr song) {
  MidiHelper::SetNoteDatas(std::move(notes));
  MusicManager::AudioSourceReal()->SetClip(std::move(song));
  GameStateManager::Restart();
  GameStateManager::Init();
}

void Practice::Begin(const std::string& stageId) {
  const auto file = Files::Read(Device::Paths().assets + "/tracks/" + stageId + ".mid");
  // Thrown before anything is changed, so a wrong id leaves the notes and the clip as they were.
  if (!file) throw Failure("There is no stage \"" + stageId + "\"");
  // Leaves the notes it reads in `MidiHelper`, from where the next line passes them to the other
  // `Begin`. For the id "abc" the notes come from "tracks/abc.mid" and the sound from
  // "tracks/abc".
  MidiHelper::GetNotesFromBytes({}, *file, data::MidiType::Default);
  Begin(MidiHelper::NoteDatas(), LoadAudioClip("tracks/" + stageId));
}

void Practice::Continue() {
  GameStateManager::RebornContinue();
  GameStateManager::Init();
}

}  // namespace nutmeg::driver
