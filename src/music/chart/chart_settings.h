#pragma once

namespace nutmeg::music {

/// How a note file becomes a chart. Times are in seconds.
struct ChartSettings {
  float gameBeginTime = 3;            ///< Earlier notes are dropped.
  float minDeltaTimeToSkip = 0.125f;  ///< The smallest gap between two notes of a chart.
  float minDeltaTimeX1 = 0.3f;        ///< A smallest gap above this is halved to give the unit.
  float maxLengthOfComboX1 = 15;      ///< Notes; longer runs are cut into combos of this length.
  float maxLengthOfComboX2 = 15;

  /// Those of the scene's MidiHelper; the defaults when there is none.
  static ChartSettings Current();
};

}  // namespace nutmeg::music
