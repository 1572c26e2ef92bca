/*
 * Starts Xvfb as a child process, points DISPLAY at the number it reports through a pipe, and
 * stops and reaps it on destruction. A separate function pins libraries that are already loaded.
 */
#include "host/virtual_display.h"

#include <dlfcn.h>
#include <link.h>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace nutmeg::test {

VirtualDisplay::VirtualDisplay() {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("No pipe to Xvfb.");
  const std::string writeEnd = std::to_string(ends[1]);
  server = fork();
  if (server == 0) {
    // Ends the server even when the parent dies without running the destructor.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", "1600x1200x24",
           "-noreset", "-nolisten", "tcp", nullptr);
    _exit(1);
  }
  // With this end still open here, the read below would never see end of file if the server failed
  // to start.
  close(ends[1]);
  // The server picks a free number, and tells it when it is ready.
  std::string name = ":";
  for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
  close(ends[0]);
  if (name == ":") throw std::runtime_error("Xvfb did not start.");
  setenv("DISPLAY", name.c_str(), true);
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
}

VirtualDisplay::~VirtualDisplay() {
  unsetenv("DISPLAY");
  kill(server, SIGTERM);
  waitpid(server, nullptr, 0);
}

void KeepLibrariesLoaded() {
  const auto keep = [](dl_phdr_info* library, std::size_t, void*) {
    // RTLD_NOLOAD brings in nothing new; RTLD_NODELETE makes a library that is already loaded stay
    // for good.
    dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
  };
  dl_iterate_phdr(keep, nullptr);
}

}  // namespace nutmeg::test
