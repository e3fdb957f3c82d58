#pragma once

#include <string>

#include "platform/input/input.h"
#include "platform/scene/component.h"

namespace Daxo {

class WarningPanel;

// While enabled, the back key opens and closes a question whether to quit.
class QuitMenu : public Component {
 public:
  std::string localizationKey = "quit_dialogue";
  std::string defaultMessage = "Do you want to quit ?";

  void ShowQuitDialogue();
  void HideDialogue();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnKey(Key key);

  Ref<WarningPanel> panel;
};

}  // namespace Daxo
