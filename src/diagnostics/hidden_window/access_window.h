#pragma once

#include "diagnostics/hidden_window/hidden_information.h"
#include "framework/basement/views/canvas_constructor.h"

namespace Daxo {

// Asks for the access code. A wrong one changes nothing.
class HiddenInformation::AccessWindow final : public Component, public CanvasConstructor {
 public:
  AccessWindow(Node& canvas, std::string password, Handler<const std::string&> OnSuccses, std::string succsesArg,
               bool destroyWindowOnSuccses = true);

  void CheckValidPassword() { CheckValidPassword(passwordInput->Text()); }
  void CheckValidPassword(const std::string& content);
  void DestroyWindow() { GetNode().Destroy(); }
  void LoadFirstScene() { LeaveFor(succsesArg); }

 private:
  Handler<const std::string&> OnSuccses;
  Ref<ui::TextField> passwordInput;
  const std::string targetValue;
  bool destroyWindowOnSuccses;
  std::string succsesArg;
};

}  // namespace Daxo
