#include "game/glue/controls/scene_buttons.h"

#include "framework/core/pause/key_listener.h"
#include "game/glue/scene_loader.h"

namespace Daxo::SceneManagement {

void GoToSceneButton::Click(const ui::Pointer* /*eventData*/) { SceneLoaderBase::SwitchToScene(Utils::NameOf(target)); }

void SwitchBackToScene::Action() { SceneLoader::SwitchToScene(target_scene); }
void SwitchBackToScene::OnEnabled() { KeyListener::AddKey(Key::Escape, {this, &SwitchBackToScene::ProcessKey}); }
void SwitchBackToScene::OnDisabled() { KeyListener::OnKeyPressed() -= {this, &SwitchBackToScene::ProcessKey}; }

void SwitchBackToScene::ProcessKey(Key key) {
  if (key == Key::Escape) Action();
}

}  // namespace Daxo::SceneManagement
