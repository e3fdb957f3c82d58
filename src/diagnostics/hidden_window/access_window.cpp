/*
 * Builds the code prompt and checks the typed text when editing ends or Enter is pressed. A match
 * destroys the window, if so configured, and then calls the success handler with the stored
 * argument. Cancel and Escape leave for the scene which that same argument names.
 */
#include "diagnostics/hidden_window/access_window.h"

#include "framework/core/pause/key_listener.h"
#include "platform/ui/layout/stack.h"

namespace Daxo {

HiddenInformation::AccessWindow::AccessWindow(Node& canvas, std::string password, Handler<const std::string&> OnSuccses,
                                              std::string succsesArg, bool destroyWindowOnSuccses)
    : CanvasConstructor("Window", canvas),
      OnSuccses(std::move(OnSuccses)),
      targetValue(std::move(password)),
      destroyWindowOnSuccses(destroyWindowOnSuccses),
      succsesArg(std::move(succsesArg)) {
  baseObject->Add<ui::Image>(Color::FromBytes(200, 127, 127));
  baseObject->Add<ui::Stack>(
      ui::Stack::Rule{.axis = ui::Axis::Vertical, .spacing = 10, .margins = ui::Margins::All(50)});

  passwordInput = AddInputField(*baseObject);
  passwordInput->digitsOnly = true;
  passwordInput->secret = true;
  passwordInput->editEnded += {this, [this](const std::string& content) { CheckValidPassword(content); }};
  AddButton(*baseObject, "Enter", {this, [this] { CheckValidPassword(); }});
  AddButton(*baseObject, "Cancel", {this, &AccessWindow::LoadFirstScene});
}

void HiddenInformation::AccessWindow::OnEnabled() { KeyListener::AddKey(Key::Escape, {this, &AccessWindow::OnKey}); }
void HiddenInformation::AccessWindow::OnDisabled() { KeyListener::OnKeyPressed() -= {this, &AccessWindow::OnKey}; }

void HiddenInformation::AccessWindow::OnKey(Key key) {
  if (key == Key::Escape) LoadFirstScene();
}

void HiddenInformation::AccessWindow::CheckValidPassword(const std::string& content) {
  // One entry can arrive twice, from the end of editing and from Enter; once the first match has
  // destroyed the window, IsDoomed stops a second call of the handler. An empty target matches
  // nothing, so with no code set the prompt cannot be passed.
  if (!OnSuccses || targetValue.empty() || content != targetValue || GetNode().IsDoomed()) return;
  if (destroyWindowOnSuccses) DestroyWindow();
  OnSuccses(succsesArg);
}

}  // namespace Daxo
