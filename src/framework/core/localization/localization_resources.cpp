/*
 * A clip storage filled by folder: language-neutral clips once at construction, a language's own
 * clips at each switch. Init installs it in the manager, which then has it prepare the detected
 * language.
 */
#include "framework/core/localization/localization_resources.h"

#include "framework/basement/agents/awake_static.h"
#include "framework/core/localization/localization_manager.h"
#include "platform/core/log.h"
#include "platform/device/device.h"

namespace Daxo::Localization {

LocalizationResources::LocalizationResources() {
  for (const ClipRef& clip : SoundClip::LoadAll(nonlanguage_path)) AddSound(clip, false);
}

void LocalizationResources::InitLanguage() { MakeReady(Languages::DetectLanguage(true)); }

void LocalizationResources::InitLanguage(Language required_lang) {
  if (required_lang == loaded_lang) return;
  if (Languages::IsAvailable(required_lang)) {
    MakeReady(required_lang);
  } else {
    // The language in use and its clips stay as they were.
    Log::Error("LocalizationManager: Language are not available for project {}", Utils::NameOf(required_lang));
  }
}

void LocalizationResources::MakeReady(Language lang) {
  const std::string name = Utils::NameOf(lang);
  // Otherwise an old clip would answer for a name the new language lacks, instead of the neutral
  // one.
  language_sounds.clear();
  for (const ClipRef& clip : SoundClip::LoadAll(multilanguage_path + name + "/")) AddSound(clip, true);
  if (Device::IsDebugBuild()) Log::Debug("LocalizationManager: Initialization localization resources for {}", name);
  // Comes last, so that the clips are in place once the language counts as ready.
  SetReadyLanguage(lang);
}

void InitLocalization::Init() {
  AwakeStatic::Done();
  LocalizationManager::Initialize(std::make_unique<LocalizationResources>());
}

}  // namespace Daxo::Localization
