#include "scenes/main_menu.h"

#include "game/shell/input/input_manager.h"
#include "game/shell/screens/game_manager.h"
#include "platform/motion/tween_scope.h"
#include "platform/render/camera.h"
#include "scenes/carwash/car_wash_screen.h"
#include "scenes/dressup/dress_up_screen.h"
#include "scenes/fire/fire_screen.h"
#include "scenes/garage/garage_screen.h"
#include "scenes/menu/menu_screen.h"
#include "scenes/rateme/rate_me_screen.h"
#include "scenes/road/road_screen.h"
#include "scenes/tireservice/tire_service_screen.h"
#include "scenes/workshop/workshop_screen.h"

namespace {

// A screen may zoom, move or hide the main camera; the next one finds it as it was built.
class CameraReset final : public Component {
 public:
  explicit CameraReset(Camera& camera) : camera_(camera), halfHeight_(camera.halfHeight) {}

 private:
  void OnEnabled() override {
    camera_->halfHeight = halfHeight_;
    camera_->GetNode().SetPosition({}).Show();
  }

  Ref<Camera> camera_;
  float halfHeight_;
};

}  // namespace

void BuildMainMenu(Node& scene) {
  using enum GameManager::Scenes;
  static constexpr std::pair<GameManager::Scenes, void (*)(Node&)> kScreens[] = {
      {Menu, BuildMenu},
      {Splash, BuildSplash},
      {ChoiceApparatus, BuildChoiceApparatus},
      {Garage, BuildGarage},
      {Road, BuildRoad},
      {Forest, BuildForest},
      {Fire, BuildFire},
      {RateMeScene, BuildRateMe},
      {DressUp, BuildDressUp},
      {CarWash, BuildCarWash},
      {TireServiceScene, BuildTireService},
      {WorkshopScene, BuildWorkshop},
  };

  auto& camera = scene.Child("Main Camera").Add<Camera>();
  Node& shell = scene.Child("Shell");
  shell.Add<InputManager>();
  shell.Add<GameManager>();

  for (const auto& [id, build] : kScreens) {
    // Hidden from the start, so that nothing of a screen wakes or speaks before it is shown.
    Node& screen = scene.Child(Daxo::Utils::NameOf(id)).Hide();
    screen.Add<TweenScope>();
    screen.Add<CameraReset>(camera);
    build(screen);
  }
}
