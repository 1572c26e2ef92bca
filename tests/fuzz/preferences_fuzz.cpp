/*
 * Feeds any bytes to the preferences parser, which must neither crash nor throw.
 */
#include "engine/io/preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  nutmeg::Preferences::Parse({reinterpret_cast<const char*>(data), size});
  return 0;
}
