#pragma once

#include <sys/types.h>

namespace nutmeg::test {

/// An X server of its own (Xvfb), which DISPLAY names while this object lives.
class VirtualDisplay {
 public:
  VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  ~VirtualDisplay();

 private:
  pid_t server = -1;
};

/// After a window has closed: the leak check blames us for what a system library keeps, once that
/// library is unloaded.
void KeepLibrariesLoaded();

}  // namespace nutmeg::test
