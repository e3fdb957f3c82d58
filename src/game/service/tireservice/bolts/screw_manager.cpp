/*
 * Works through a wheel's bolts one at a time. StartWork queues the bolts that are present, and
 * the screwdriver's report on one bolt starts the next until the queue is empty and WorkFiniched
 * is raised. When bolts have to be placed first, dropped spares make the wheel's own bolts appear,
 * and a full wheel restarts the work as tightening.
 */
#include "game/service/tireservice/bolts/screw_manager.h"

#include "game/shell/narrator.h"

using Daxo::AudioController;

namespace {

constexpr float kDropRadius = 2;

bool IsPresent(const Ref<Node>& bolt) { return bolt->IsShown(); }

}  // namespace

void ScrewManager::OnEnabled() {
  for (const auto& spare : controllers) spare->ObjTouchUp += {this, &ScrewManager::ControllerHandler};
  screwdriver2->ScrewedBolt += {this, &ScrewManager::ScrewedBoltHandler};
}

void ScrewManager::OnDisabled() {
  for (const auto& spare : controllers) spare->ObjTouchUp.RemoveAllOf(*this);
  screwdriver2->ScrewedBolt.RemoveAllOf(*this);
}

void ScrewManager::StartWork(Bolts wheelBolts, std::string_view tool, std::string_view state) {
  bolts = std::move(wheelBolts);
  SetWorkingState(state);
  if (state == "bolts") {
    boltsState = true;
    countBoltsLeft = CountPresent();
  }
  StopBlinking();
  q.clear();
  // Missing bolts are left out; placing work fills the queue too, but restarts it once the wheel
  // is full.
  std::ranges::copy_if(bolts, std::back_inserter(q), IsPresent);
  // Must come before AssignNextBolt, because it highlights the front of the queue, which is then
  // taken off.
  ShowHelpImage(tool);

  if (state != "screw" && state != "unscrew") return;
  AssignNextBolt();
  Narrator::Say(state == "screw" ? "n-68" : "n-66", Daxo::StreamGroup::FX);
}

void ScrewManager::SetWorkingState(std::string_view state) {
  if (state == "screw") gameState = GameState::screw;
  if (state == "unscrew") gameState = GameState::unscrew;
  if (state == "bolts") gameState = GameState::bolts;
}

void ScrewManager::ShowHelpImage(std::string_view task) {
  if (!ShowTask) return;
  if (task == "screwdriver" && !q.empty()) {
    StopBlinking();
    blinkingComponent = q.front()->GetBelow<Blinking>();
    blinkingComponent->TurnOn();
  } else if (task.find("bolt") != task.npos) {
    // The image's node is kept as the place where spares must be dropped.
    currentHelpImageTransform = ShowTask("bolt_rightSide");
  }
}

void ScrewManager::AssignNextBolt() {
  if (q.empty()) return;
  tempBolt = q.front();
  q.pop_front();
  screwdriver2->StartWorking(*tempBolt);
}

void ScrewManager::ScrewedBoltHandler() {
  const std::string work = gameState == GameState::screw ? "screw" : "unscrew";
  // Reported first, so listeners hear of the last bolt before WorkFiniched.
  ScrewedBolt(work, *tempBolt);
  // With three bolts on the wheel at the start, the first one tightened takes the count from 3 to
  // 4, which drops the rest of the queue and ends the work.
  if (boltsState && ++countBoltsLeft == kBoltsOnWheel) {
    q.clear();
    boltsState = false;
    countBoltsLeft = 0;
  }

  if (!q.empty()) {
    ShowHelpImage("screwdriver");
    AssignNextBolt();
  } else if (WorkFiniched) {
    StopBlinking();
    helpImageManager->HideAllImages();
    WorkFiniched(work);
  }
}

void ScrewManager::ControllerHandler(SpriteTouchHandler& obj) {
  Node& spare = obj.GetNode();
  if (!currentHelpImageTransform) return;
  // A spare dropped too far from the help image changes nothing here.
  if (FlatDistance(spare.Position(), currentHelpImageTransform->Position()) >= kDropRadius) return;

  spare.Hide();
  for (const auto& bolt : bolts) {
    if (bolt->name != spare.name) continue;
    bolt->Show();
    AudioController::PlaySound("knopka");
  }
  if (CountPresent() < kBoltsOnWheel) return;
  helpImageManager->HideAllImages();
  // StartWork takes the bolts by value, so it gets a copy and can safely replace the member. The
  // placing state carries over, as "screw" does not reset it.
  if (gameState == GameState::bolts) StartWork(bolts, "screwdriver", "screw");
}

void ScrewManager::StopBlinking() {
  if (blinkingComponent) blinkingComponent->TurnOff();
}

int ScrewManager::CountPresent() const { return static_cast<int>(std::ranges::count_if(bolts, IsPresent)); }

void ScrewManager::Reset() {
  // More than the last one: an earlier highlight may have been caught fading.
  for (const auto& bolt : bolts) bolt->GetBelow<Blinking>()->TurnOff();
  for (const auto& spare : controllers) {
    spare->TurnOff(false);
    spare->TurnBack();
  }
  screwdriver2->Reset();
  q.clear();
  // Without a drop place, ControllerHandler ignores spares until the next help image.
  currentHelpImageTransform = nullptr;
  boltsState = false;
  countBoltsLeft = 0;
}
