/*
 * Asks whether to quit when Escape is pressed, using one warning panel at a time. Accepting
 * requests the quit, and the panel reference decides whether a key press opens or hides the
 * question.
 */
#include "framework/core/menus/quit_menu.h"

#include "framework/core/dialogs/warning_panel.h"
#include "framework/core/localization/localization_manager.h"
#include "framework/core/pause/key_listener.h"
#include "platform/scene/app.h"

namespace Daxo {

void QuitMenu::OnEnabled() { KeyListener::AddKey(Key::Escape, {this, &QuitMenu::OnKey}); }
void QuitMenu::OnDisabled() { KeyListener::OnKeyPressed() -= {this, &QuitMenu::OnKey}; }

void QuitMenu::OnKey(Key key) {
  if (key == Key::Escape) ShowQuitDialogue();
}

void QuitMenu::ShowQuitDialogue() {
  if (panel) return panel->HideMessage();
  panel = WarningPanel::Show(LocalizationManager::GetString(localizationKey, defaultMessage), false)
              .OnAccept(&App::RequestQuit, false)
              .OnCancel(nullptr)
              .OnFadeClick(nullptr, true);
}

void QuitMenu::HideDialogue() {
  // The reference is cleared before HideMessage runs, so anything that calls back in finds no
  // panel.
  if (panel) std::exchange(panel, nullptr)->HideMessage();
}

}  // namespace Daxo
