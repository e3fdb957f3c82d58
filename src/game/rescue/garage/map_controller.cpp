/*
 * Runs the town map from its small place on the wall to the opened view and back. Init lights
 * fires at random with their colliders off; opening the map enables them on arrival, and a chosen
 * point sends the pointer flying to it, after which the garage leaves for the dress-up.
 */
#include "game/rescue/garage/map_controller.h"

#include "audio/audio_controller.h"
#include "game/rescue/garage/garage.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/motion/tweens.h"

namespace {

constexpr float map_start_scale = 0.3f;
constexpr float map_end_scale = 0.65f;
constexpr Vec3 map_end_position{0, 1};

constexpr Vec3 kPointerRest{-6.9f, -3.8f};
constexpr Vec3 kPointerOffScreen{-13, -10};

}  // namespace

void MapController::Init() {
  ShufflePoint(firePoints);
  // The upper bound is exclusive, so this gives 1 or 2. A second round may draw a point that
  // already burns, so two rounds can leave as few as one fire.
  const int fires = Random::Int(1, 3);
  for (int i = 0; i < fires; ++i) firePoints.at(i)->GetNode().Show();
  EnablePoints(false);
  pointer->SetLocalPosition(kPointerRest);
  HangOnWall();
  mapFonAlarm->Hide();
}

void MapController::Release() {
  Log::Debug("Release");
  for (const auto& point : firePoints) point->GetNode().Hide();
  HangOnWall();
  pointer->SetPosition(kPointerOffScreen);
  twnScl.Kill();
  twnPos.Kill();
}

MapController::Deck& MapController::ShufflePoint(Deck& deck) {
  const int count = static_cast<int>(deck.size());
  for (int i = 0; i < count; ++i) std::swap(deck[i], deck[Random::Int(0, count)]);
  // Renumbering must follow the swaps: ActivateFirePoint uses the number as an index into this
  // same deck.
  for (int i = 0; i < count; ++i) deck[i]->SetNumber(i);
  return deck;
}

void MapController::OpenMap() {
  btnBack->Show().SetScale(0);
  // No further tap can start another opening while the map grows or stays open.
  colliderMap->SetEnabled(false);
  Zoom(map_end_scale, map_end_position, {this, &MapController::OnOpened});
}

void MapController::OnOpened() {
  pointer->Show();
  Tweens::Scale(*btnBack, Vec2{0.8f, 1}, 0.5f).Eased(Ease::InOutBounce);
  Daxo::AudioController::PlaySound(focus);
  EnablePoints(true);
  Log::Debug("Open map");
  // The pointer's flight to the chosen fire begins from here, outside the view.
  pointer->SetPosition(kPointerOffScreen);
}

void MapController::CloseMap(bool isEnd) {
  Log::Debug("Close map");
  btnBack->Hide();
  pointer->Hide();
  const auto onClosed = [this, isEnd] {
    // When the garage is being left the collider stays off, until Release hangs the map on the
    // wall again.
    if (!isEnd) colliderMap->SetEnabled(true);
    pointer->SetLocalPosition(kPointerRest);
  };
  Zoom(map_start_scale, map_start_position, {this, onClosed});
}

void MapController::ActivateFirePoint(int number) {
  // Only one fire can be chosen, since the others stop taking taps before the pointer sets off.
  EnablePoints(false);
  Daxo::AudioController::PlaySound(focus);
  Tweens::Move(*pointer, firePoints.at(number)->GetTransform().Position(), 1)
      .WhenDone({Garage::Instance, &Garage::GoToDressUP});
}

void MapController::HangOnWall() {
  mapObject->SetScale(map_start_scale).SetLocalPosition(map_start_position);
  btnBack->Hide();
  pointer->Hide();
  colliderMap->SetEnabled(true);
}

void MapController::Zoom(float scale, Vec3 position, Action arrived) {
  // A zoom that has been overtaken must not report its arrival.
  twnPos.Kill();
  twnScl = Tweens::Scale(*mapObject, scale, 1);
  // Only the move carries the callback. Both tweens last one second, so the scale is finished by
  // then too.
  twnPos = Tweens::Move(*mapObject, position, 1).WhenDone(std::move(arrived));
}

void MapController::EnablePoints(bool enabled) {
  for (const auto& point : firePoints) point->Collider(enabled);
}
