/*
 * Answers questions about the computer from its environment, SDL and system calls, in the form the
 * game expects of a phone. The folder functions share one rule: a variable without an absolute
 * path counts as unset.
 */
#include "host/desktop/machine.h"

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace nutmeg::host {
namespace {

/// OpenGL ES cannot tell, and a phone's graphics share its memory.
constexpr int graphicsShareOfMemory = 4;

/// Empty unless the variable holds an absolute path.
std::string PathVariable(const char* name) {
  const char* value = std::getenv(name);
  return value && value[0] == '/' ? value : "";
}

std::string Language() {
  const std::unique_ptr<SDL_Locale, void (*)(void*)> locale(SDL_GetPreferredLocales(), SDL_free);
  // With no preferred locale known, the default of DeviceInfo stands. The country is optional, so
  // the result is either "en" or "en-GB".
  if (!locale || !locale->language) return DeviceInfo().language;
  return locale->country ? fmt::format("{}-{}", locale->language, locale->country)
                         : locale->language;
}

}  // namespace

std::string DefaultDataFolder() {
  // XDG_DATA_HOME takes precedence over HOME. With only HOME=/home/u set, the result is
  // /home/u/.local/share/nutmeg.
  if (const std::string data = PathVariable("XDG_DATA_HOME"); !data.empty())
    return data + "/nutmeg";
  const std::string home = PathVariable("HOME");
  if (home.empty())
    throw std::runtime_error("There is no home folder; name a folder with --data-dir");
  return home + "/.local/share/nutmeg";
}

DeviceInfo DescribeMachine() {
  utsname system{};
  uname(&system);
  // Host name and user number both enter the hash, so renaming the machine changes the id. It is
  // padded to 16 hexadecimal digits below.
  const std::size_t id =
      std::hash<std::string>()(fmt::format("nutmeg {} {}", system.nodename, getuid()));
  return {.platform = Platform::Android,
          .model = fmt::format("Desktop {}", system.machine),
          .operatingSystem = fmt::format("Android on {} {}", system.sysname, system.release),
          .uniqueId = fmt::format("{:016x}", id),
          .language = Language(),
          .systemMemoryMb = SDL_GetSystemRAM(),
          .graphicsMemoryMb = SDL_GetSystemRAM() / graphicsShareOfMemory};
}

std::string DesktopFolder(const std::string& otherwise) {
  const std::string home = PathVariable("HOME");
  return home.empty() ? otherwise : home + "/Desktop";
}

bool HasNetwork() {
  ifaddrs* first = nullptr;
  // When there is no telling, a transfer will find out.
  if (getifaddrs(&first) != 0) return true;
  bool found = false;
  for (const ifaddrs* link = first; link && !found; link = link->ifa_next) {
    // An interface may have no address at all, so the pointer is checked before its family is
    // read.
    const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
    // The masked comparison requires the running flag to be set and the loopback flag to be clear,
    // since loopback is up even on an unconnected machine. It shows a usable link, not that the
    // internet can be reached.
    found = (family == AF_INET || family == AF_INET6) &&
            (link->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
  }
  freeifaddrs(first);
  return found;
}

}  // namespace nutmeg::host
