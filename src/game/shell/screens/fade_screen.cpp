#include "game/shell/screens/fade_screen.h"

#include "game/glue/scene_loader.h"
#include "game/shell/screens/game_manager.h"

void FadeScreen::OnFirstFrame() {
  if (blackScreen) blackScreen->SetEnabled(false);
}

void FadeScreen::Fade_Screen(const std::string& tag) {
  // The child is already on her way out of this screen.
  if (GameManager::Instance && GameManager::Instance->gLoading) return;

  const Callback atBlack{this, [this, tag] {
                           ScreenIsBlack(tag);
                           FadeComplite(tag);
                         }};
  Daxo::SceneLoader::SimulateTransition(atBlack, false);
}
