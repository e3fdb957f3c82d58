#pragma once

#include "framework/basement/utils/editor_settings.h"
#include "framework/core/dialogs/canvas_blocker.h"
#include "framework/core/dialogs/warning_panel.h"
#include "framework/core/language_widgets/lang_button.h"
#include "framework/core/language_widgets/lang_toggle.h"
#include "framework/core/language_widgets/language_text.h"
#include "framework/core/language_widgets/sliding_panel.h"
#include "framework/core/menus/pause_panel.h"
#include "framework/core/menus/quality_settings_menu.h"
#include "framework/core/menus/quit_menu.h"
#include "framework/core/screen/alignment.h"
#include "framework/core/screen/smart_aspect_ratio.h"
#include "framework/core/settings/daxo_settings_data.h"
#include "framework/core/utility/endless_rotation.h"
#include "framework/core/version/update_app_button.h"

// The game's own names for framework components, where it would put a behaviour of its own. They add none today.
namespace Daxo::Linker {

struct LinkerWarning {};

// Marks a class as a mere link to the framework.
struct Marked {
  LinkerWarning lm;
};

class Alignment final : public Daxo::Alignment, public Marked {};
class CanvasBlocker final : public Daxo::CanvasBlocker, public Marked {};
class DialoguePanel final : public Daxo::DialoguePanel, public Marked {};
class SettingsPanel final : public Daxo::DialoguePanel, public Marked {};
class EndlessRotation final : public Daxo::EndlessRotation, public Marked {};
class LangButton final : public Localization::LangButton, public Marked {};
class LangToggle final : public Localization::LangToggle, public Marked {};
class LanguageTextKey final : public Localization::LanguageTextKey, public Marked {};
class SlidingPanel final : public Localization::SlidingPanel, public Marked {};
class PausePanel final : public Daxo::PausePanel, public Marked {};
class QualitySettingsMenu final : public Daxo::QualitySettingsMenu, public Marked {};
class QuitMenu final : public Daxo::QuitMenu, public Marked {};
class PointerClickHandler final : public Daxo::PointerClickHandler, public Marked {};
class UpdateAppButton final : public Daxo::UpdateAppButton, public Marked {};
class ImageFromBundle final : public Marked {};

class AssetBundlesSettingsData final {};
class SmartAspectRatio final : public Daxo::SmartAspectRatio {};
class WarningPanel final : public Daxo::WarningPanel {};
struct EditorDaxoSettingsData final : Daxo::EditorDaxoSettingsData {};
struct ProjectSettingsContainer final : DaxoSettingsData {};

}  // namespace Daxo::Linker
