#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/scene/node.h"
#include "music/chart/note_data.h"

namespace nutmeg::bench {

/// Writes three of the game's songs one after the other, over four minutes in all, as one MP3.
void WriteLongSong(const std::string& path);
/// A target every half second or so, from the start of the song to a few seconds before its end.
music::NoteList NotesAlong(float songSeconds);

/// Plays a practice run of a long song by itself in the tap mode, as a player would who pauses now
/// and then, leaves for another app once, and loses twice and continues. In every frame of play it
/// measures the music that the mixer puts out for the frame's moment, which the device plays after
/// its delay, against the run clock. For any host; the scene must hold the practice field.
class LongSongRun final : public Component {
 public:
  AudioClipPtr song;
  /// Asked to send the game to the background for a moment, and to bring it back.
  Action leaveForAMoment;

  bool IsOver() const { return isOver; }
  /// The largest minus the smallest offset of the music against the run clock, in seconds.
  double Spread() const { return frames > 0 ? mostAhead - leastAhead : 0; }
  /// Frames of play measured.
  int Frames() const { return frames; }
  int Continues() const { return continues; }
  /// The furthest that the run clock came, in seconds.
  float Reached() const { return reached; }

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  void Touch();
  void PlayOn();
  void AfterTheLoss();

  float nextStopAt = 0;
  int stopsMade = 0;
  float heldFor = 0;
  bool isHeld = false;
  int continues = 0;
  bool isOver = false;
  bool wasPlaying = false;
  int frames = 0;
  float reached = 0;
  double mostAhead = 0;
  double leastAhead = 0;
};

}  // namespace nutmeg::bench
