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

}  // namespace nutmeg::test
