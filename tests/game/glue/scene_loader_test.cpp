/*
 * Checks that the project's scene loader reports changes as Scenes values and what a transition
 * costs when an interstitial is requested but cannot be shown. Both tests count frames or events
 * closely, so the order of steps matters.
 */
#include "game/glue/scene_loader.h"

#include "framework/basement/ads/ads_interop.h"
#include "framework/core/bare_app.h"

namespace {

using namespace Daxo;
using testing::ElementsAre;
using testing::Pair;

using ProjectSceneLoaderTest = BareApp;

TEST_F(ProjectSceneLoaderTest, SpeaksInTheProjectsSceneNames) {
  std::vector<std::pair<Scenes, Scenes>> changes;
  Start();
  // Subscribed between Start and the first Step, early enough to catch the change from None to
  // MainMenu.
  SceneLoader::OnSceneLoaded() += [&](Scenes from, Scenes to) { changes.emplace_back(from, to); };
  Step();
  Settle();
  Stage::RegisterScene("Garage", [](Node&) {});
  // Refused with an error and without a change event, so the list below holds two pairs.
  EXPECT_FALSE(SceneLoader::SwitchToScene(Scenes::None));
  SceneLoader::SwitchToScene(Scenes::Garage);
  Settle();
  EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::Garage);
  EXPECT_THAT(changes, ElementsAre(Pair(Scenes::None, Scenes::MainMenu), Pair(Scenes::MainMenu, Scenes::Garage)));
  EXPECT_THAT(journal.Errors(), ElementsAre("SceneLoader: Switch to None scene is impossible!"));
}

TEST_F(ProjectSceneLoaderTest, InterstitialThatCannotShowCostsOneFrame) {
  Boot();
  int closed = 0, changed = 0;
  AdsInterop::OnInterstitialClosed() += [&] { ++closed; };
  SceneLoader::SimulateTransition([&] { ++changed; }, false, 0);
  Step();
  EXPECT_EQ(changed, 1);
  // Asking for the ad delays the change by one step, from the first to the second. The closed
  // event still fires, once, although nothing was shown.
  SceneLoader::SimulateTransition([&] { ++changed; }, true, 0);
  Step();
  EXPECT_EQ(changed, 1);
  Step();
  EXPECT_EQ(changed, 2);
  Wait(1);
  EXPECT_EQ(closed, 1);
}

}  // namespace
