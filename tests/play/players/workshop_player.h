/*
 * Plays a workshop visit by reading its managers and touching what is in view. PlayWorkshop
 * repeats MakeWorkshopMove until the scene name changes. One such call may make several moves,
 * since its checks run one after another and do not exclude each other.
 */
#pragma once

#include <stdexcept>

#include "game/service/workshop/game_manager.h"
#include "game/service/workshop/workshop_scene.h"
#include "game/shell/screens/game_manager.h"
#include "play/players/puzzle_players.h"

inline Workshop::GameManager& WorkshopFlow() { return *WorkshopScene::Instance->self->Get<Workshop::GameManager>(); }

// Makes the right move for what the workshop shows, if there is one.
inline void MakeWorkshopMove(Harness& game) {
  const auto& flow = WorkshopFlow();
  const auto& engine = *flow.brokenMotorManager;
  const auto& refill = *engine.waterOilManager;
  const auto inView = [](const Node& node) {
    return node.IsActive() && Rect{{}, Display::Size()}.Contains(PixelOf(node));
  };
  const auto drag = [&](const Node& thing, const Node& place) {
    // Nothing happens when either end is inactive or off the display, so the calls below need not
    // ask whether their step has come.
    if (inView(thing) && inView(place)) game.Drag(PixelOf(thing), PixelOf(place.Position()));
  };

  for (const auto& button : {flow.carRepairsManager->ButtonFixMotor, engine.fixMotor, engine.fixWire}) {
    if (inView(button->GetNode())) game.Tap(PixelOf(button->GetNode()));
  }
  if (flow.cogwheelManager->IsRunning()) SolveCogwheels(game, *flow.cogwheelManager->self);
  if (flow.pipingManager->IsRunning()) SolvePiping(game, *flow.pipingManager->self);
  for (const auto& part : engine.details) {
    if (!part->PlayPazleGame()) continue;
    // A part whose Hide() holds is fetched from the panel and dropped on the light with the same
    // DetailName; otherwise the part itself goes to the trashcan.
    if (part->Hide()) {
      drag(*engine.panel->GetNode().Find(part->DetailName()), *engine.self->Find("Lights/" + part->DetailName()));
    } else {
      drag(part->GetNode(), engine.trashcan->GetNode());
    }
  }
  drag(refill.newWater->GetNode(), *refill.imageWater);
  drag(refill.newOil->GetNode(), *refill.imageOil);
}

// Plays the visit from any state until the switch to the next screen has begun.
inline void PlayWorkshop(Harness& game) {
  for (int turns = 0; GameManager::Instance->gSceneName == GameManager::Scenes::WorkshopScene; ++turns) {
    // With 0.6 seconds after each turn, this allows at least 72 seconds of play.
    if (turns == 120) throw std::runtime_error("The workshop visit does not end");
    MakeWorkshopMove(game);
    game.Wait(0.6);
  }
}
