/*
 * Gathers input in `posted` while the game reads `current`, so that what the game sees changes
 * only in `BeginFrame`.
 */
#include "engine/app/input.h"

#include <vector>

namespace nutmeg::engine {
namespace {

struct Batch {
  unsigned keys = 0;
  std::vector<PointerInput> pointer;
};

ClassWide<Batch> posted;
ClassWide<Batch> current;

unsigned Bit(Key key) { return 1u << static_cast<int>(key); }

}  // namespace

bool Input::KeyDown(Key key) { return current.keys & Bit(key); }

std::span<const PointerInput> Input::PointerInputs() { return current.pointer; }

void Input::Post(Key key) {
  if (key == Key::Back || debugKeys) posted.keys |= Bit(key);
}

void Input::Post(PointerInput input) { posted.pointer.push_back(input); }

void Input::BeginFrame() {
  current.keys = std::exchange(posted.keys, 0);
  // The swap gives last frame's buffer back to `posted`, so it must be cleared before new input is
  // added to it.
  current.pointer.swap(posted.pointer);
  posted.pointer.clear();
}

}  // namespace nutmeg::engine
