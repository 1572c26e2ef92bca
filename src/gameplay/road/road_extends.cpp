#include "gameplay/road/road_extends.h"

#include <span>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "gameplay/road/game_level_manager.h"
#include "gameplay/road/road_manager.h"
#include "music/chart/midi_helper.h"

namespace nutmeg::gameplay {
namespace {

using enum music::NoteType;
using music::NoteData;
using music::NoteList;

constexpr int outerLane = 2;
/// A song without quick notes runs at this share of the speed that its unit gap asks for.
constexpr float slowSongPace = 0.75f;
/// The shares of the song past which the first two stars are earned.
constexpr double firstStarAfter = 0.3;
constexpr double secondStarAfter = 0.6;
constexpr float secondsToEndTarget = 1;
/// A defender stands this many action windows further ahead than the road manager's minimum.
constexpr float defenderLeadInWindows = 1.5f;

/// The lanes that a run of notes steps through. From the first star on they are wider.
std::span<const int> LaneTable(music::NoteType family, bool wide) {
  static constexpr int narrowX2[] = {0, -1, 0, 1};
  static constexpr int wideX2[] = {0, -1, -2, -1, 0, 1, 2, 1, 0,  -1, 0,
                                   1, 0,  -1, 0,  1, 2, 1, 0, -1, -2, -1};
  static constexpr int narrow[] = {0, -1, 1, -1};
  static constexpr int wideX4[] = {0, -2, -1, 1, 2};
  static constexpr int wideX8[] = {0, -2, 1, -1, 2};
  if (family == X2) return wide ? std::span<const int>(wideX2) : narrowX2;
  if (!wide) return narrow;
  return family == X4 ? wideX4 : wideX8;
}

float Sign(float value) { return value >= 0 ? 1 : -1; }

int RandomSide() { return Random::Range(-1.f, 1.f) >= 0 ? 1 : -1; }

/// Into how many parts the shorter of a note's gaps is cut for its window, early in the song.
float EarlyWindowParts(float unitGaps) {
  if (unitGaps <= 1) return 1;
  if (unitGaps <= 4) return 4.f / 3;
  return unitGaps <= 8 ? 2 : 4;
}

const music::NoteComboData* FindQuickCombos() {
  for (const music::NoteComboData& group : music::MidiHelper::NoteComboDatas()) {
    if (group.noteType == X1) return &group;
  }
  return nullptr;
}

/// One walk along the notes, with what it carries from each note to the next.
class RoadBuilder {
 public:
  RoadBuilder(RoadManager& rm, const NoteList& notes)
      : rm(rm), notes(notes), count(std::min<float>(notes.size(), rm.noteCountTest)) {}

  void Build() {
    ChoosePace();
    rm.roadDatas.clear();
    RoadData beforeStart;
    for (int i = 0; i < count; ++i) {
      RoadData& previous = i == 0 ? beforeStart : *rm.roadDatas.back();
      rm.roadDatas.push_back(MakeRecord(i, previous));
    }
    if (!rm.roadDatas.empty()) rm.roadDatas.push_back(MakeEndRecord(*rm.roadDatas.back()));
  }

 private:
  /// Sets the unit gap and the road speed.
  void ChoosePace() {
    const NoteData* quickest = nullptr;
    for (const music::NotePtr& note : notes) {
      const float gap = note->deltaTimeWithPrev;
      if (gap > 0 && (!quickest || gap < quickest->deltaTimeWithPrev)) quickest = note.get();
    }
    const bool slowSong = quickest && quickest->noteType > X1E;
    if (quickest) unitGap = quickest->deltaTimeWithPrev / (slowSong ? 2 : 1);
    const float wanted = rm.minLenghtAction / unitGap * (slowSong ? slowSongPace : 1);
    speed = std::clamp(wanted, rm.minSpeed, rm.maxSpeed);
    rm.minDeltaTimeWithPrev = unitGap;
    rm.speed = {0, 0, speed};
  }

  RoadDataPtr MakeRecord(int index, RoadData& previous) {
    const NoteData& note = *notes[index];
    auto road = std::make_shared<RoadData>();
    road->SetIndex(index);
    road->SetTime(note.atTime);
    road->SetDeltaTimeWithPrev(note.deltaTimeWithPrev);
    road->SetDeltaTimeWithNext(note.deltaTimeWithNext);
    road->SetNoteType(note.noteType);
    road->multiPreByX1 = InUnitGaps(note.deltaTimeWithPrev);
    road->multiNextByX1 = InUnitGaps(note.deltaTimeWithNext);

    if (quickCombos) ChooseSpeedFactor(*road);
    road->lengthAction = WindowDepth(*road);
    MarkProgress(*road);
    ChooseLane(*road, previous);
    z += speedFactor * note.deltaTimeWithPrev * speed;
    const float laneWidth =
        curves.GetDiffByProcess(index / count, rm.minDistanceX, rm.maxDistanceX);
    Follow(previous, *road, {lane * laneWidth, 0, z});

    if (road->IsEndOfCombo() || road->NoteType() >= X4S) {
      road->enemyData = {defenderCount++, road->start, {0, 0, speedFactor * speed}};
    }
    // His side depends on where the ball goes next, which is known only now.
    if (previous.HasDefender()) SetDefenderBack(previous);
    return road;
  }

  RoadDataPtr MakeEndRecord(RoadData& last) const {
    last.enemyData = {};
    auto road = std::make_shared<RoadData>();
    road->SetIndex(last.Index() + 1);
    road->SetTime(last.Time() + secondsToEndTarget);
    road->SetDeltaTimeWithPrev(secondsToEndTarget);
    road->SetDeltaTimeWithNext(secondsToEndTarget);
    road->SetNoteType(END);
    road->lengthAction = speedFactor * rm.minLenghtAction;
    const int side = std::abs(lane) == outerLane ? -lane / outerLane : RandomSide();
    Follow(last, *road, {side, last.start.y, last.start.z + speed * secondsToEndTarget});
    return road;
  }

  static void Follow(RoadData& previous, RoadData& road, Vec3 position) {
    previous.end = road.start = position;
    road.preData = previous.beatData;
    road.prePos = previous.start;
    road.preLengthAction = previous.lengthAction;
  }

  /// Halves go to the even number.
  float InUnitGaps(float seconds) const { return std::nearbyint(seconds / unitGap); }

  /// The road speeds up through a run of quick notes, and over long gaps.
  void ChooseSpeedFactor(const RoadData& road) {
    if (road.ComboType() != X1) {
      openCombo = nullptr;
      speedFactor = SpeedFactorOverGap(road.multiPreByX1);
      return;
    }
    if (road.NoteType() == X1S) openCombo = FindComboOf(road.Index());
    if (openCombo) {
      const auto found = std::find(openCombo->begin(), openCombo->end(), notes[road.Index()]);
      const float place = found == openCombo->end() ? 0 : found - openCombo->begin() + 1;
      speedFactor =
          curves.GetSpeedDeltaByProcess(place / (openCombo->size() + 1.f), 1, rm.speedDeltaX1);
    }
    if (road.NoteType() == X1E) openCombo = nullptr;
  }

  float SpeedFactorOverGap(float unitGaps) const {
    if (unitGaps >= 8) return rm.speedDeltaX8;
    if (unitGaps >= 4) return rm.speedDeltaX4;
    return unitGaps >= 2 ? rm.speedDeltaX2 : 1;
  }

  const NoteList* FindComboOf(int index) const {
    for (const NoteList& combo : quickCombos->combos) {
      for (const music::NotePtr& note : combo) {
        if (note->index == index) return &combo;
      }
    }
    return nullptr;
  }

  float WindowDepth(const RoadData& road) const {
    const float gap = std::min(road.DeltaTimeWithPrev(), road.DeltaTimeWithNext());
    const float lateParts = InUnitGaps(gap);
    const float earlyParts = EarlyWindowParts(lateParts);
    const float parts = curves.GetDiffByProcess(road.Index() / count, earlyParts, lateParts);
    return gap * speedFactor * speed / (parts > 0 ? parts : earlyParts);
  }

  void MarkProgress(RoadData& road) {
    const float lastNoteTime = notes.back()->atTime;
    road.process = lastNoteTime > 0 ? road.Time() / lastNoteTime : 0;
    road.checkpoint =
        (road.process > firstStarAfter) + (road.process > secondStarAfter) + (road.process >= 1);
    // The level never skips a step.
    if (road.checkpoint == level + 1) ++level;
  }

  void ChooseLane(const RoadData& road, const RoadData& previous) {
    if (road.IsStartOfCombo()) {
      lane += std::abs(lane) == outerLane ? -lane / outerLane : RandomSide();
    } else if (road.NoteType() > X1E) {
      const std::span<const int> table = LaneTable(road.ComboType(), level > 0);
      if (previous.NoteType() != START) {
        const auto found = std::find(table.begin(), table.end(), lane);
        tablePosition = found == table.end() ? 0 : found - table.begin() + 1;
      }
      lane = table[tablePosition % table.size()];
    }
  }

  /// Moves the defender from the target to where he starts: ahead, on the side away from the pass.
  void SetDefenderBack(RoadData& road) const {
    EnemyInRoadData& defender = road.enemyData;
    const float ahead = rm.minDistanceEnemy + defenderLeadInWindows * road.lengthAction;
    const float fromCentre = std::abs(road.start.x);
    const float reach = fromCentre + road.lengthAction + rm.minDistanceEnemy;
    const float aside = std::clamp(reach, -rm.maxRangeX, rm.maxRangeX) - fromCentre;
    defender.dir = Sign(road.start.x - road.end.x);
    defender.time = defender.speed.z > 0 ? ahead / defender.speed.z : 0;
    defender.position += Vec3(aside * defender.dir, 0, ahead);
  }

  RoadManager& rm;
  const NoteList& notes;
  const GameLevelManager& curves = *GameLevelManager::instance;
  const music::NoteComboData* quickCombos = FindQuickCombos();
  /// How many of the notes become records.
  const float count;

  /// Seconds. A chart without any gap keeps this one.
  float unitGap = 1;
  float speed = 0;
  float speedFactor = 1;
  const NoteList* openCombo = nullptr;
  int lane = 0;
  std::size_t tablePosition = 0;
  int level = 0;
  int defenderCount = 0;
  float z = 0;
};

}  // namespace

void RoadExtends::LoadRoads(RoadManager& rm, const NoteList& notes) {
  if (notes.empty()) return Log::Error("[GetNotes]-> Total: 0");
  RoadBuilder(rm, notes).Build();
}

}  // namespace nutmeg::gameplay
