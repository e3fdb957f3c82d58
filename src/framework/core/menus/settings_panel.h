/*
 * A dialog panel that exposes its visibility event to settings listeners.
 */
#pragma once

#include "framework/core/dialogs/dialogue_panel.h"

namespace Daxo {

class SettingsPanel : public DialoguePanel {
 public:
  Event<bool>& OnSettingsShown() { return OnVisibleChanged; }
};

}  // namespace Daxo
