/*
 * Returns a copy of the live component's settings, so later changes need another call.
 */
#include "music/chart/chart_settings.h"

#include "music/chart/midi_helper.h"

namespace nutmeg::music {

ChartSettings ChartSettings::Current() {
  const ChartSettings* ofScene = MidiHelper::instance.Get();
  return ofScene ? *ofScene : ChartSettings{};
}

}  // namespace nutmeg::music
