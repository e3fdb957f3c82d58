#pragma once

#include <deque>

#include "game/service/tireservice/bolts/screwdriver_2.h"
#include "game/service/tireservice/hints/help_image_manager.h"
#include "game/shell/aids/blinking.h"

// Runs the work on one wheel's bolts: taking them out, putting spare ones in and tightening those. A bolt is present
// while its node is shown, and a spare bolt goes to the place of the same name.
class ScrewManager : public Component {
 public:
  enum class GameState { screw = 0, unscrew = 1, bolts = 2 };
  using Bolts = std::vector<Ref<Node>>;

  static constexpr int kBoltsOnWheel = 4;

  Ref<Screwdriver_2> screwdriver2;
  // The spare bolts.
  std::vector<Ref<SpriteTouchHandler>> controllers;
  Ref<HelpImageManager> helpImageManager;

  // Shows the help image of that name and gives its node.
  std::function<Ref<Node>(const std::string&)> ShowTask;
  // Both say "screw" or "unscrew".
  Event<const std::string&, Node&> ScrewedBolt;
  Event<const std::string&> WorkFiniched;

  // The tool is "screwdriver" or "bolt_rightSide", and the state one of the GameState names.
  void StartWork(Bolts wheelBolts, std::string_view tool, std::string_view state);
  void SetWorkingState(std::string_view state);
  void ShowHelpImage(std::string_view task);
  void Reset();

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  void ControllerHandler(SpriteTouchHandler& obj);
  void ScrewedBoltHandler();
  void AssignNextBolt();
  void StopBlinking();
  int CountPresent() const;

  Bolts bolts;
  Ref<Node> currentHelpImageTransform;
  std::deque<Ref<Node>> q;
  Ref<Node> tempBolt;
  GameState gameState = GameState::screw;
  Ref<Blinking> blinkingComponent;
  // The work began with placing bolts. Those that were on the wheel already count as tight.
  bool boltsState = false;
  int countBoltsLeft = 0;
};
