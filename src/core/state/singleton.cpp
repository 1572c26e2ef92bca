/*
 * Words the warnings that the singleton template raises, using readable type names.
 */
#include "core/state/singleton.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"

namespace nutmeg::core {
namespace {

std::string FullName(const std::type_info& type) {
  // The demangler allocates its result with malloc, hence std::free as the deleter. It returns
  // null on failure, and the raw name is used then.
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return readable ? readable.get() : type.name();
}

}  // namespace

void SingletonBase::WarnOfMissing(const std::type_info& type) {
  // Keeps what follows the last colon: "nutmeg::core::Foo" is reported as "Foo".
  Log::Warning("Do you add component " + Split(FullName(type), ':').back() + " into gameobject?");
}

void SingletonBase::WarnUnlessTopLevel(const std::type_info& type) const {
  if (!node.Parent() || node.Parent() == &Scene::Root()) return;
  Log::Warning("Cannot set DontDestroyOnLoad on non root gameobject: \n name => " + node.name +
               " ~ type => " + FullName(type));
}

}  // namespace nutmeg::core
