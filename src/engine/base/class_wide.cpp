/*
 * Chains values together as they are constructed, newest first, so that `ResetAll` can visit them.
 */
#include "engine/base/class_wide.h"

namespace nutmeg::engine::detail {
namespace {

// Set before any constructor runs, in whatever order the files' statics are built.
constinit Resettable* first = nullptr;

}  // namespace

Resettable::Resettable() : nextResettable(std::exchange(first, this)) {}

void Resettable::ResetAll() {
  for (Resettable* value = first; value; value = value->nextResettable) value->ResetToStart();
}

}  // namespace nutmeg::engine::detail
