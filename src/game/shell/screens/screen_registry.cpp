/*
 * Fills the shell's table of screens, tying twelve Scenes values to the controllers that serve
 * them. Each line dereferences a controller's Instance, so all twelve controllers must exist
 * before RegisterScreens runs.
 */
#include "game/rescue/dressup/dress_up.h"
#include "game/rescue/fire/fire_location.h"
#include "game/rescue/fire/forest_location.h"
#include "game/rescue/garage/garage.h"
#include "game/rescue/rateme/rate_me_controller.h"
#include "game/rescue/road/road_location.h"
#include "game/service/carwash/car_wash.h"
#include "game/service/tireservice/tire_service_scene.h"
#include "game/service/workshop/workshop_scene.h"
#include "game/shell/screens/game_manager.h"
#include "game/shell/screens/simple_screens.h"

// None, HowToPlay, Playground and Maps get no entry here, so a Scenes value alone does not prove
// that a screen is registered.
void GameManager::RegisterScreens() {
  AddLauyout(Scenes::Menu, *MenuController::Instance);
  AddLauyout(Scenes::Splash, *SplashController::Instance);
  AddLauyout(Scenes::ChoiceApparatus, *ChoiceApparatus::Instance);
  AddLauyout(Scenes::Garage, *Garage::Instance);
  AddLauyout(Scenes::Road, *RoadLocation::Instance);
  AddLauyout(Scenes::Forest, *ForestLocation::Instance);
  AddLauyout(Scenes::Fire, *FireLocation::Instance);
  AddLauyout(Scenes::RateMeScene, *RateMeController::Instance);
  AddLauyout(Scenes::DressUp, *DressUp::Instance);
  AddLauyout(Scenes::CarWash, *CarWash::Instance);
  AddLauyout(Scenes::TireServiceScene, *TireServiceScene::Instance);
  AddLauyout(Scenes::WorkshopScene, *WorkshopScene::Instance);
}
