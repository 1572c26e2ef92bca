#pragma once

#include <string>
#include <utility>

#include "arranger.h"
#include "signal_tools.h"

namespace nutmeg::content {

/// Turns scores into finished files, with FluidSynth as the band and LAME as the encoder.
/// Each voice is recorded alone, set to its level by measurement, and mixed.
class Studio {
 public:
  explicit Studio(std::string soundFontPath) : soundFont(std::move(soundFontPath)) {}

  /// Writes `stem`.mp3 and its note file, `stem`.mid.
  void RecordSong(const Score& score, const std::string& stem) const;
  /// Writes `stem`.mp3, whose end runs seamlessly into its start.
  void RecordLoop(const Score& score, const std::string& stem) const;
  /// Writes `stem`.wav, in mono.
  void RecordJingle(const Score& score, const std::string& stem) const;

 private:
  Sound Synthesize(const MidiPart& part) const;
  std::map<int, double> MeasureDelays(MidiPart part) const;
  Sound RecordVoice(const std::string& name, const Voice& voice, std::vector<Note> notes) const;
  Sound Mix(const Score& score, const Performance& performance, double tail) const;

  std::string soundFont;
};

}  // namespace nutmeg::content
