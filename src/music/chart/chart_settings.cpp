#include "music/chart/chart_settings.h"

namespace nutmeg::music {

ChartSettings ChartSettings::Current() { return {}; }

}  // namespace nutmeg::music
