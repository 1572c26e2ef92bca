#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/scene/node.h"
#include "music/analysis/rhythm_data.h"

namespace nutmeg::music {

/// Analyses a song's rhythm on worker threads while the frames go on. One analysis runs at a time:
/// it is cancelled by the next one, and when the component ends.
class RhythmAnalyzer : public Component {
 public:
  RhythmAnalyzer();
  ~RhythmAnalyzer() override;

  /// Each onset's strength is measured against those within `initialLength` seconds of it.
  virtual void Analyze(AudioClipPtr clip, float initialLength);

  /// From 0 to 1.
  virtual float Progress() const;
  virtual bool IsDone() const;

  /// Null until it is done, and when the analysis failed.
  virtual const RhythmData* Result() const;

 private:
  struct Run;
  std::unique_ptr<Run> run;
};

}  // namespace nutmeg::music
