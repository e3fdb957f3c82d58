#pragma once

#include <memory>
#include <vector>

#include "framework/core/loadables/loadable_object.h"
#include "game/glue/scenes.h"

namespace Daxo {

namespace ScenesUsageExtension {

LoadableObject& SetNecessaryFor(LoadableObject& loadable, const std::vector<Scenes>& necessary_for_scenes);

}  // namespace ScenesUsageExtension

// A loadable job in the project's own scene names.
class BackgroundProcess {
 public:
  explicit BackgroundProcess(std::shared_ptr<LoadableObject> loadable) : loadable(std::move(loadable)) {}
  BackgroundProcess(Routine instruction, std::string identifier);

  BackgroundProcess& Start();
  BackgroundProcess& SetNecessaryAll();
  BackgroundProcess& SetNecessaryFor(const std::vector<Scenes>& necessary_for_scenes);
  BackgroundProcess& ClearNecessaryAll();
  BackgroundProcess& Abort();
  static void Abort(const std::string& identifier) { LoadableObject::AbortLoad(identifier); }

  Routine GetEnumerator() const { return loadable->GetEnumerator(); }

 private:
  std::shared_ptr<LoadableObject> loadable;
};

}  // namespace Daxo
