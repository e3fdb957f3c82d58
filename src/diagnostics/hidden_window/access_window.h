/*
 * Declares the code prompt, which is given the expected code, a success handler and one string
 * that serves both outcomes.
 */
#pragma once

#include "diagnostics/hidden_window/hidden_information.h"
#include "framework/basement/views/canvas_constructor.h"
#include "platform/input/input.h"

namespace Daxo {

// Asks for the access code. A wrong one changes nothing; the back key cancels.
class HiddenInformation::AccessWindow final : public Component, public CanvasConstructor {
 public:
  AccessWindow(Node& canvas, std::string password, Handler<const std::string&> OnSuccses, std::string succsesArg,
               bool destroyWindowOnSuccses = true);

  // Enter carries no text, so this reads the field, while the overload receives it from the
  // edit-ended event.
  void CheckValidPassword() { CheckValidPassword(passwordInput->Text()); }
  void CheckValidPassword(const std::string& content);
  void DestroyWindow() { GetNode().Destroy(); }
  void LoadFirstScene() { LeaveFor(succsesArg); }

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnKey(Key key);

  Handler<const std::string&> OnSuccses;
  Ref<ui::TextField> passwordInput;
  const std::string targetValue;
  bool destroyWindowOnSuccses;
  // Goes to the handler on success, and is the scene to load on cancel.
  std::string succsesArg;
};

}  // namespace Daxo
