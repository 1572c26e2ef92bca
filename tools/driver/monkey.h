#pragma once

#include "driver/driver.h"

namespace nutmeg::driver {

/// About that many seconds of random taps, drags, back keys and device events. It never confirms
/// quitting, and ends in the foreground with the finger up and the network as it was.
void RunMonkey(Driver& driver, double seconds);

}  // namespace nutmeg::driver
