#pragma once

namespace nutmeg::engine {

/// White space at which a line may end.
bool IsSpace(char32_t letter);
/// Controls, joiners and variation selectors, which take no room.
bool IsInvisible(char32_t letter);
/// Whether a line may end between two letters: after a space or a hyphen, and among Chinese and
/// Japanese letters, whose punctuation stays with its word.
bool MayBreakBetween(char32_t before, char32_t after);

}  // namespace nutmeg::engine
