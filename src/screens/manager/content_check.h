#pragma once

#include <vector>

#include "data/records/stage_data.h"
#include "engine/routine/routine.h"

namespace nutmeg::screens {

/// Fetches both files of every track of these stages into the cache. Its progress, and each file
/// that does not load, go to the toast bar and the in-app log.
Routine CheckContent(std::vector<data::StagePtr> stages);

}  // namespace nutmeg::screens
