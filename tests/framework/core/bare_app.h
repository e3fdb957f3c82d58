#pragma once

#include <gmock/gmock.h>

#include "app/launch.h"
#include "framework/core/scene_loading/scene_loader_base.h"
#include "platform/ui/visuals/alpha_group.h"
#include "support/harness.h"

// The real start-up around empty scenes ("MainMenu", "A", "B" and "Offer") and without the game's own offers.
class BareApp : public testing::Test, public Harness {
 protected:
  using Loader = Daxo::SceneManagement::SceneLoaderBase;

  void Start() {
    RegisterGame();
    Loader::SetMarkedOffers({});
    for (const char* name : {"MainMenu", "A", "B", "Offer"}) Stage::RegisterScene(name, [](Node&) {});
    BootGame();
  }

  // Ends in the first scene, uncovered.
  void Boot() {
    Start();
    Step();
    Settle();
  }

  void Settle() {
    ASSERT_TRUE(WaitUntil([] { return !Loader::IsLoadingLevel() && Cover() == 0; }));
  }

  void GoTo(const std::string& scene) {
    Loader::SwitchToScene(scene);
    Settle();
  }

  void SetProject(std::string_view key, Json value) { SetSetting("ProjectSettings", key, std::move(value)); }

  static std::string Scene() { return Loader::GetCurrentSceneName(); }

  // How much of the screen the fade hides.
  static float Cover() {
    const Node* fade = Stage::Find("FadeScreen");
    return fade && fade->IsActive() ? fade->Get<ui::AlphaGroup>()->alpha : 0;
  }
};
