#include "game/shell/screens/fade_screen.h"

#include "game/glue/scene_loader.h"
#include "game/shell/screens/game_manager.h"

void FadeScreen::OnFirstFrame() {
  if (blackScreen) blackScreen->SetEnabled(false);
}

void FadeScreen::Fade_Screen(const std::string& tag) {
  // The child is already on her way out of this screen.
  if (GameManager::IsSwitching()) return;

  const Callback atBlack{this, [this, tag] {
                           // She left while it darkened; the switch waited for this fade and comes next.
                           if (GameManager::IsSwitching()) return;
                           ScreenIsBlack(tag);
                           FadeComplite(tag);
                         }};
  Daxo::SceneLoader::SimulateTransition(atBlack, false);
}
