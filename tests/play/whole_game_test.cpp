/*
 * Plays each game by tapping what a player would tap and waiting for the screen that the tap leads
 * to. Finish expects the menu to be open and ends by returning to it, so one call can follow
 * another. ReturnToMenu presses whichever way out is in view until the menu shows. It shares
 * CloseAd, and the count of ads closed, with the WhileSwitching override.
 */
#include "play/whole_game_test.h"

#include "ads/ads_manager.h"
#include "game/rescue/road/road_location.h"
#include "platform/scene/frame.h"
#include "play/players/car_wash_player.h"
#include "play/players/fire_player.h"
#include "play/players/garage_players.h"
#include "play/players/road_player.h"
#include "play/players/tire_service_player.h"
#include "play/players/workshop_player.h"

void WholeGameTest::Finish(Game game) {
  switch (game) {
    case Game::Rescue:
      FinishRescue();
      break;
    case Game::CarWash:
      Tap("PlayCarWash");
      AwaitScreen(Screen::CarWash);
      WashCar(*this);
      AwaitScreen(Screen::Garage);
      break;
    case Game::TireService:
      Tap("PlayTireService");
      AwaitScreen(Screen::TireServiceScene);
      // Not until the screen has gone: an ad may hold the switch.
      TireServicePlayer(*this, Get("TireServiceScene")).PlayUntil([] { return GameManager::Instance->gLoading; });
      AwaitScreen(Screen::Garage);
      break;
    case Game::Workshop:
      Tap("PlayWorkshop");
      AwaitScreen(Screen::WorkshopScene);
      PlayWorkshop(*this);
      break;
  }
  ReturnToMenu();
}

// The casts drop the fraction: std::to_string(1280.0f) gives "1280.000000", and a dot is not
// allowed in the name of a test.
std::string ShapeName(const testing::TestParamInfo<Vec2>& shape) {
  return std::to_string(static_cast<int>(shape.param.x)) + "x" + std::to_string(static_cast<int>(shape.param.y));
}

void WholeGameTest::PlayEverywhere(std::function<void()> eachFrame) {
  Launch();
  Frame::On(Phase::Destruction) += std::move(eachFrame);
  for (const Game game : kGames) Finish(game);
  // The workshop breaks another part at each visit: the wires come second, the bin and the bottles third.
  Finish(Game::Workshop);
  Finish(Game::Workshop);
  Open(Screen::Road);
  Back();
  AwaitNode("PausePanel/menuTable");
  Wait(2);
  ReturnToMenu();
  Open(Screen::Road);
  RoadLocation::Instance->GameOver();
  Wait(1);
  Tap("TimeIsOver/menuTable");
  AwaitScreen(Screen::Menu);
  for (const Screen screen : {Screen::ChoiceApparatus, Screen::Forest, Screen::Splash}) {
    Open(screen);
    Wait(2);
    ReturnToMenu();
  }
}

void WholeGameTest::FinishRescue() {
  Tap("Play");
  AwaitScreen(Screen::Garage);
  ChooseFire(*this);
  AwaitScreen(Screen::DressUp);
  DressZorbu(*this);
  AwaitScreen(Screen::Road);
  DriveToFire(*this);
  AwaitScreen(Screen::Fire);
  FinishMission(*this);
}

bool WholeGameTest::TapIfInView(std::string_view path) {
  const Node* node = FindActive(path);
  if (!node || !Rect{{}, Display::Size()}.Contains(PixelOf(*node))) return false;
  Tap(PixelOf(*node));
  return true;
}

bool WholeGameTest::CloseAd() {
  // True means that an ad is up, even if neither button was in view to close it, so ReturnToMenu
  // then presses nothing beneath it.
  if (!Daxo::AdsManager::IsDisplayedInterstitial()) return false;
  // The || stops at the first button tapped, so a call adds 1 at most.
  adsClosed_ += TapIfInView("HomeVideo/CloseBtn") || TapIfInView("DebugControls/Control");
  return true;
}

void WholeGameTest::ReturnToMenu() {
  // A flat tire and a full tank allow no pause: the way out is onward.
  constexpr std::string_view kWaysOut[] = {"PausePanel/menuTable", "RateMeScene/Close", "Results/menuTable",
                                           "Road/Pump", "Road/Next"};
  const auto& shell = GameManager::Instance;
  // Each round makes one attempt: none_of stops at the first way out that could be tapped, and
  // Back is left for when no ad is up and no way out is in view. At 1.5 seconds a round, 60 rounds
  // allow about 90 seconds.
  for (int tries = 0; shell->gLoading || shell->gSceneName != Screen::Menu; ++tries) {
    if (tries == 60) throw std::runtime_error("Stuck on " + Daxo::Utils::NameOf(shell->gSceneName));
    if (!CloseAd() && std::ranges::none_of(kWaysOut, [this](auto path) { return TapIfInView(path); })) Back();
    Wait(1.5);
  }
  AwaitScreen(Screen::Menu);
}
