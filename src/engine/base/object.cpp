/*
 * Counts the holders of an object's Life record and deletes it with the last.
 */
#include "engine/base/object.h"

#include <stdexcept>

namespace nutmeg::engine {

void detail::Release(Life* life) {
  if (--life->holders == 0) delete life;
}

void detail::ThrowEmptyRef() { throw std::logic_error("The object is missing or was destroyed."); }

Object::Object() : life(new detail::Life) {}

Object::~Object() {
  // Must come first, since Release may delete the record.
  Expire();
  detail::Release(life);
}

}  // namespace nutmeg::engine
