// The car view's steps for pulling broken body parts off and mounting new ones.
#include <algorithm>
#include <utility>

#include "audio/audio_controller.h"
#include "game/service/workshop/cues.h"
#include "game/service/workshop/repairs/car_repairs_manager.h"
#include "platform/core/log.h"

namespace Workshop {
namespace {

// Greatest distance between a dropped part and its place on the car at which it still mounts.
constexpr float kMountReach = 2;

struct BodyPart {
  std::string_view name;
  DetailType type;
  // A pointer to the getter, not a picture, so one table serves whichever kit is current.
  const Picture& (KitDetails::*picture)() const;
};

constexpr BodyPart kBodyParts[] = {{"trunk", DetailType::trunk, &KitDetails::Trunk},
                                   {"roof", DetailType::roof, &KitDetails::Roof},
                                   {"hood", DetailType::hood, &KitDetails::Hood},
                                   {"bottom", DetailType::bottom, &KitDetails::Bottom},
                                   {"door", DetailType::door, &KitDetails::Door}};

}  // namespace

// A part dropped beyond the bin's radius flies back and is not counted. One within it shrinks into
// the bin and is marked off the car, which is what lets MountNewPart fill its place. The last one
// leads to OfferNewParts a second later, when its one-second shrinking is over.
void CarRepairsManager::OnBrokenPartDropped(DetailsController& part) {
  ReportStep(gameState::carRepairBrokenDetails);
  const Vec3 bin = trashcan->GetNode().Position();
  if (Distance(part.GetNode().Position(), bin) > radiusTrashcan) return part.TurnBack();
  PlayTrashSound();
  part.HideObj(bin);
  part.onCar = false;
  if (++quantityDetailsInTrashcan == car->QuantityBrokenDetails()) {
    Tweens::GameDelay(this, 1, {this, &CarRepairsManager::OfferNewParts});
  }
}

void CarRepairsManager::OfferNewParts() {
  quantityDetailsInTrashcan = 0;
  trashcan->HideTrashcan();
  panel->ShowPanel();
  Say("n-49");
  car->HideAllBrokenDetails();
  ReportStep(gameState::carRepairNewDetails);
}

// Accepts a button only if its id starts with the car's id and a hyphen, and no other part is
// being carried. For a car "a", the id "a-door" leaves "door", which is looked up in kBodyParts
// for the picture and the type.
void CarRepairsManager::TakeNewPart(ChooseDetail& button) {
  if (!car) return;
  const auto match = std::ranges::find_if(kits, [this](const auto& each) { return each->KitId() == car->CarrId(); });
  if (match != kits.end()) kit = *match;

  const std::string prefix = car->CarrId() + "-";
  if (!button.DetailID.starts_with(prefix) || chooseDetail) {
    SayMistake();
    Log::Debug("Эта деталь не подходит, для этой машины");
    return;
  }
  chooseDetail = true;
  for (const BodyPart& part : kBodyParts) {
    if (button.DetailID.substr(prefix.size()) != part.name) continue;
    if (kit) newDetail->Ren().picture = (*kit.*part.picture)();
    newDetail->SetType(part.type);
  }
  newDetail->StartDrag();
  currentButtonNewDetailPanel = button;
  // Scaled away rather than removed; a failed mount or ResetBodyRepair brings it back.
  button.GetNode().SetScale(0);
}

void CarRepairsManager::OnNewPartDropped() {
  ReportStep(gameState::carRepairNewDetails);
  // Releasing a button whose part was refused ends here, as nothing is being carried.
  if (!std::exchange(chooseDetail, false)) return;
  newDetail->StopDrag();
  // Must come before TurnBack, which moves the part home and would spoil the distance measured in
  // MountNewPart.
  const bool mounted = MountNewPart();
  newDetail->TurnBack();
  if (!mounted) {
    currentButtonNewDetailPanel->GetNode().SetScale(1);
  } else if (std::ranges::none_of(car->brokenDetails, [](const auto& part) { return part->broken; })) {
    FinishBodyRepair();
  }
}

// Looks for a place of the same type within reach. One that is not broken refuses the part with a
// sound; one whose broken part is still on the car is passed over, so the old part has to be
// binned first.
bool CarRepairsManager::MountNewPart() {
  for (const auto& part : car->brokenDetails) {
    if (part->type != newDetail->Type()) continue;
    if (Distance(part->StartPosition(), newDetail->GetNode().Position()) > kMountReach) continue;
    if (!part->broken) {
      Daxo::AudioController::PlaySound("Error");
      Log::Debug("Данная деталь в порядке и замене не подлежит");
      return false;
    }
    if (part->onCar) continue;
    part->onCar = true;
    part->broken = false;
    car->ShowNewDetail(part->type);
    return true;
  }
  return false;
}

void CarRepairsManager::FinishBodyRepair() {
  car->MoveAway();
  counter->Calculation(reward);
  ResetBodyRepair();
  ReportStep(gameState::carMoveAway);
}

// Serves both a finished repair and Release. The bin and the panel may be absent, since cars
// without removable parts do not need them.
void CarRepairsManager::ResetBodyRepair() {
  quantityDetailsInTrashcan = 0;
  if (std::exchange(chooseDetail, false)) newDetail->TurnBack();
  if (trashcan) trashcan->HideTrashcan();
  if (panel) panel->HidePanel();
  for (const auto& button : ButtonsDetails) button->GetNode().SetScale(1);
}

}  // namespace Workshop
