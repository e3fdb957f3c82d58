/*
 * Assembles the workshop out of its scene component, its managers and four views, and ties them
 * together by pointers. The views start hidden, and the managers are handed what they steer once
 * it is built. The order matters: the car view takes the engine view's own component, and two of
 * the hint hands hang on buttons that the car and engine views make.
 */
#include "scenes/workshop/workshop_screen.h"

#include "game/service/workshop/game_manager.h"
#include "game/service/workshop/tutorial_manager.h"
#include "game/service/workshop/workshop_scene.h"
#include "scenes/common/buttons.h"
#include "scenes/common/effects.h"
#include "scenes/workshop/car_view.h"
#include "scenes/workshop/engine_view.h"
#include "scenes/workshop/puzzle_views.h"

namespace {

Sprite& AddBlackScreen(Node& screen) {
  Picture square = Picture::Blank(4, 4, kWhite);
  // Dividing by the square's own width makes the sheet 48 by 32 units, whatever size the picture
  // has.
  Node& node = screen.Child("BlackScreen").SetScale(Vec2{48, 32} / square.Size().x);
  auto& sprite = node.Add<Sprite>(std::move(square), Order::kButtons - 1);
  sprite.color = kInk;
  return sprite;
}

Node& AddHiddenHand(Node& button) { return AddHintHand(button.Child("Hint", {0.2f, -0.3f}).Hide()).GetNode(); }

}  // namespace

void BuildWorkshop(Node& screen) {
  auto& scene = screen.Add<WorkshopScene>();
  scene.music = AddSound(screen, "music_workshop");
  scene.btnMenu = AddHomeButton(screen);
  screen.Add<WorkshopController>();

  auto& hints = screen.Add<Workshop::TutorialManager>();
  auto& flow = screen.Add<Workshop::GameManager>();
  flow.blackScreen = AddBlackScreen(screen);

  auto& engine = BuildEngineView(screen.Child("EngineView").Hide());
  const CogwheelView cogwheels = BuildCogwheelView(screen.Child("CogwheelView").Hide());
  flow.brokenMotorManager = engine;
  flow.carRepairsManager = BuildCarView(screen.Child("CarView").Hide(), *engine.self);
  // The engine view and the flow must share one cogwheel manager, as they share the piping manager
  // below.
  flow.cogwheelManager = engine.cog = cogwheels.manager;
  flow.pipingManager = engine.piping = BuildPipingView(screen.Child("PipingView").Hide());

  hints.fingerCarRepairFixButtonTouch = AddHiddenHand(flow.carRepairsManager->ButtonFixMotor->GetNode());
  hints.fingerFixButtonCogwheelTouch = AddHiddenHand(engine.fixMotor->GetNode());
  hints.fingerCogwheelSwipe = cogwheels.hint;
  hints.brokenMotorManager = engine;
  hints.waterOilManager = engine.waterOilManager;
}
