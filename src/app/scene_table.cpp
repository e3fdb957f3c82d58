/*
 * Binds the names of scenes and templates to the functions that build them. The names are plain
 * strings, so a mismatch with the name used to load one goes unnoticed by the compiler.
 */
#include "app/tables.h"
#include "platform/scene/stage.h"
#include "scenes/ads_demo.h"
#include "scenes/chest/chest_scene.h"
#include "scenes/init_scene.h"
#include "scenes/main_menu.h"
#include "scenes/rateme/rate_me_screen.h"
#include "scenes/templates/fade_screen.h"
#include "scenes/templates/service_message.h"
#include "scenes/templates/warning_panel.h"

void RegisterScenes() {
  // The framework knows the boot scene by its being the first.
  Stage::RegisterScene("InitScene", BuildInitScene);
  Stage::RegisterScene("MainMenu", BuildMainMenu);
  Stage::RegisterScene("HomeADSBox", BuildChestScene);
  Stage::RegisterScene("NewAdsDemo", BuildAdsDemo);
}

void RegisterTemplates() {
  Stage::RegisterTemplate("FadeScreen", BuildFadeScreen);
  Stage::RegisterTemplate("ServiceMessage", BuildServiceMessage);
  // The part before the slash belongs to the name and must be given in full.
  Stage::RegisterTemplate("RateMeModuleRes/RateMeCanvas", BuildRateMeCanvas);
  Stage::RegisterTemplate("WarningPanel", BuildWarningPanel);
}
