/*
 * Turns a typed chart into a difficulty score and a text report, then compares such records with
 * one another. `Measure` fills the gap, count and combo fields first, because the points and the
 * description are both computed from them. `RankByPoints` needs the points of the whole set, and
 * `DifficultyTable` sorts by the levels it assigns.
 */
#include "music/chart/midi_data.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/stable_sort.h"
#include "engine/base/text.h"
#include "music/chart/midi_utils.h"

namespace nutmeg::music {
namespace {

/// For X1; each wider family weighs half the one before.
constexpr float heaviestFamily = 6.4f;

// Integer division puts three consecutive type values in one family: values 0 to 2 weigh 6.4, 3 to
// 5 weigh 3.2, 6 to 8 weigh 1.6.
float FamilyWeight(NoteType family) {
  return std::ldexp(heaviestFamily, -(static_cast<int>(family) / 3));
}

// A gap of 0.3 s gives a tightness of 4 and a factor of 16. The clamp holds the factor at 1 from
// 0.45 s up, so wide gaps never cancel the other terms.
float GapFactor(float smallestGap) {
  const float tightness = 20 * std::clamp(0.5f - smallestGap, 0.05f, 0.5f);
  return tightness * tightness;
}

float SumOfPoints(const MidiData& data, const DifficultyWeights& weights) {
  const float factor = data.minDeltaTimePoint;
  const float density = data.AvgNotePerLength();
  float sum = factor * weights.pointMindelta;
  sum += factor * data.totalNote * weights.pointTotalNotes + factor * data.totalTime;
  sum += factor * factor * density * density * weights.pointAVGNotePerLength;
  for (const NoteComboData& group : data.noteComboDatas) {
    // The weight already carries the gap factor. Three combos of 4, 5 and 6 notes add 3 * 3 + 15 =
    // 24 times the weight and `comboPointScale`, so the same notes in more combos score higher.
    const float weight = FamilyWeight(group.noteType) * factor;
    const auto count = static_cast<float>(group.combos.size());
    sum += factor * weights.pointTotalCombos;
    sum += weight * count * count * weights.comboPointScale;
    for (const NoteList& combo : group.combos) {
      sum += weight * static_cast<float>(combo.size()) * weights.comboPointScale;
    }
  }
  return sum;
}

std::string Describe(const NoteComboData& group) {
  std::string sizes;
  for (const NoteList& combo : group.combos)
    sizes += (sizes.empty() ? "" : "-") + std::to_string(combo.size());
  return fmt::format("{}={}\t [{}]\n", group.name, group.combos.size(), sizes);
}

std::string Describe(const MidiData& data, float sum) {
  std::string text =
      fmt::format("Points:\t{}\nNotes:\t{} notes\nMinDelta:\t{} ms\n", FormatNumber(sum, "0"),
                  data.totalNote, FormatNumber(data.minDeltaTime * 1000, "0"));
  for (const NoteComboData& group : data.noteComboDatas) text += Describe(group);
  return text + fmt::format("Duration:\t{} s\nNotePerLength:\t{} notes/s\n",
                            FormatNumber(data.totalTime, "0"),
                            FormatNumber(data.AvgNotePerLength(), "0.0"));
}

}  // namespace

MidiData MidiData::Measure(const NoteList& notes, const DifficultyWeights& weights) {
  if (notes.empty()) throw std::invalid_argument("The chart has no notes.");
  MidiData data;
  data.totalNote = static_cast<float>(notes.size());
  data.totalTime = notes.back()->atTime;
  data.minDeltaTime = std::ranges::min(notes, {}, &NoteData::deltaTimeWithNext)->deltaTimeWithNext;
  data.minDeltaTimePoint = GapFactor(data.minDeltaTime);
  // Cutting long runs re-marks notes, and the caller sees it too, since the list holds pointers.
  data.noteComboDatas = MidiUtils::GetGroupComboData(notes);

  const float sum = SumOfPoints(data, weights);
  data.totalPoint = sum * weights.totalPointScale;
  data.log = Describe(data, sum);
  return data;
}

void RankByPoints(std::span<MidiData> records) {
  // Sorting pointers leaves the records in their places: points of 30, 10 and 10 get levels 2, 0
  // and 1.
  std::vector<MidiData*> order;
  for (MidiData& record : records) order.push_back(&record);
  StableSortBy(order, &MidiData::totalPoint);
  for (int level = 0; MidiData * record : order) record->level = level++;
}

std::string DifficultyTable(std::span<const MidiData> records) {
  std::vector<const MidiData*> order;
  for (const MidiData& record : records) order.push_back(&record);
  // Records not yet ranked all have level 0 and so stay in the order given.
  StableSortBy(order, &MidiData::level);

  std::string table = "Index\tLevel\tDeltaTime\tDeltaPoint\tPoint\tTime\tNotes\tavgNote\tId";
  for (const MidiData* row : order) {
    table += fmt::format("\n{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}", FormatNumber(row->index, "00"),
                         FormatNumber(row->level, "00"), FormatNumber(row->minDeltaTime, "0.000"),
                         FormatNumber(row->minDeltaTimePoint, "00.0"),
                         FormatNumber(row->totalPoint, "00.0"), FormatNumber(row->totalTime, "000"),
                         FormatNumber(row->totalNote, "000"),
                         FormatNumber(row->AvgNotePerLength(), "0.000"), row->id);
  }
  return table;
}

}  // namespace nutmeg::music
