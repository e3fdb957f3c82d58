#include "platform/core/per_launch.h"

#include <vector>

namespace {

using Destroyer = void (*)();

std::vector<Destroyer>& Destroyers() {
  static std::vector<Destroyer> destroyers;
  return destroyers;
}

Destroyer TakeLatest() {
  const std::lock_guard lock(detail::PerLaunchMutex());
  if (Destroyers().empty()) return nullptr;
  const Destroyer latest = Destroyers().back();
  Destroyers().pop_back();
  return latest;
}

}  // namespace

std::recursive_mutex& detail::PerLaunchMutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

void detail::AtEndOfLaunch(Destroyer destroy) { Destroyers().push_back(destroy); }

void DestroyPerLaunchState() {
  // A destructor may bring another service back to life; that one is then the latest.
  while (const Destroyer destroy = TakeLatest()) destroy();
}
