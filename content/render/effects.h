#pragma once

#include <string>

namespace nutmeg::content {

/// Synthesises the effects that no instrument makes (ball, whistle, crowd, interface) and writes
/// them to the folder as mono WAV files, the same every time.
void WriteEffects(const std::string& folder);

}  // namespace nutmeg::content
