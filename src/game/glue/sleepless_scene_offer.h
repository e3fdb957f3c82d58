#pragma once

#include "framework/core/offers/sleepless_scene_base_offer.h"

namespace Daxo {

// Lists no scene, and so leaves the registry at the first switch: the shell keeps the screen awake itself.
class SleeplessSceneOffer : public SceneManagement::SleeplessSceneBaseOffer {
 public:
  SceneManagement::SceneSet ScenesList() const override { return slepless_scenes; }

  SceneManagement::SceneSet slepless_scenes;
};

}  // namespace Daxo
