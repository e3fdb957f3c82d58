#include "game/glue/background_process.h"

namespace Daxo {

LoadableObject& ScenesUsageExtension::SetNecessaryFor(LoadableObject& loadable,
                                                      const std::vector<Scenes>& necessary_for_scenes) {
  if (loadable.isDone()) return loadable;
  SceneManagement::SceneSet names;
  for (const Scenes scene : necessary_for_scenes) Utils::Add(names, scene);
  return loadable.SetNecessaryFor(std::move(names));
}

BackgroundProcess::BackgroundProcess(Routine instruction, std::string identifier)
    : loadable(std::make_shared<LoadableObject::LoadableEnumerator>(std::move(instruction), std::move(identifier))) {}

BackgroundProcess& BackgroundProcess::Start() {
  loadable->LoadAsync();
  return *this;
}

BackgroundProcess& BackgroundProcess::SetNecessaryAll() {
  loadable->SetNecessaryAll();
  return *this;
}

BackgroundProcess& BackgroundProcess::SetNecessaryFor(const std::vector<Scenes>& necessary_for_scenes) {
  ScenesUsageExtension::SetNecessaryFor(*loadable, necessary_for_scenes);
  return *this;
}

BackgroundProcess& BackgroundProcess::ClearNecessaryAll() {
  loadable->ClearNecessaryAll();
  return *this;
}

BackgroundProcess& BackgroundProcess::Abort() {
  loadable->Dispose();
  return *this;
}

}  // namespace Daxo
