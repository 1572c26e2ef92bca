#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "music/chart/note_data.h"

namespace nutmeg::gameplay {

/// A place for a team-mate at a target. No road has any yet.
struct AllyInRoadData {
  Vec3 position{0};
  int roadIndex = 0;
  float time = 0;
  float atTime = 0;
};

/// The defender of a target.
struct EnemyInRoadData {
  int index = 0;     ///< Among the run's defenders, from 0.
  Vec3 position{0};  ///< Where he stands. A z of 0 means that there is none.
  Vec3 speed{0};
  float dir = 0;   ///< The side of the target that he comes from: -1 or 1.
  float time = 0;  ///< The seconds that his run at the target takes.
};

/// One target of a run. Positions are in the road's space: x to the right, y up, z along the run.
/// Times are seconds of the song.
struct RoadData {
  /// The record's own copy of its note, and the copy of the record before.
  music::NotePtr beatData = std::make_shared<music::NoteData>();
  music::NotePtr preData = std::make_shared<music::NoteData>();
  Vec3 start{0};   ///< This target.
  Vec3 end{0};     ///< The next one.
  Vec3 prePos{0};  ///< The one before.
  /// The stars that a run has earned when this target is next: 0..3.
  int checkpoint = 0;
  /// 0..1 of the way to the song's last note.
  float process = 0;
  /// The depth of the window in which the target can be played, and of the one before.
  float lengthAction = 0;
  float preLengthAction = 0;
  Vec3 comboDistance{0};
  /// The gaps to the neighbouring notes, in whole unit gaps.
  float multiPreByX1 = 1;
  float multiNextByX1 = 1;
  AllyInRoadData allyData;
  EnemyInRoadData enemyData;

  int Index() const { return beatData->index; }
  void SetIndex(int value) { beatData->index = value; }
  float Time() const { return beatData->atTime; }
  void SetTime(float value) { beatData->atTime = value; }
  music::NoteType NoteType() const { return beatData->noteType; }
  void SetNoteType(music::NoteType value) { beatData->noteType = value; }
  float DeltaTimeWithPrev() const { return beatData->deltaTimeWithPrev; }
  void SetDeltaTimeWithPrev(float value) { beatData->deltaTimeWithPrev = value; }
  float DeltaTimeWithNext() const { return beatData->deltaTimeWithNext; }
  void SetDeltaTimeWithNext(float value) { beatData->deltaTimeWithNext = value; }

  /// Combos are of the families X1 to X16.
  bool IsStartOfCombo() const;
  bool IsEndOfCombo() const;
  /// The middle value of the note's family, at most `X16`; `START` for the start.
  music::NoteType ComboType() const;

  bool HasDefender() const { return enemyData.position.z != 0; }
};

using RoadDataPtr = std::shared_ptr<RoadData>;
using RoadList = std::vector<RoadDataPtr>;

}  // namespace nutmeg::gameplay
