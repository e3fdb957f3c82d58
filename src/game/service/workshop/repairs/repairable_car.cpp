/*
 * Turns breakdown codes into visible damage on the car's rig and keeps the loose pieces in step
 * with it. SetBrokenDetails marks pieces as broken, counts the damage and starts the smoke. While
 * enabled, the car listens to its pieces, so that picking one up hides its broken slot on the rig
 * and returning it shows the slot again.
 */
#include "game/service/workshop/repairs/repairable_car.h"

#include <array>

namespace {

// In the order of the breakdown codes, which is also that of the car's lists of slots.
constexpr std::array kDamagedParts{DetailType::bottom, DetailType::trunk, DetailType::hood, DetailType::roof,
                                   DetailType::door};

// All five types are in the array, so the search succeeds; door gives 4.
size_t IndexOf(DetailType type) { return std::ranges::find(kDamagedParts, type) - kDamagedParts.begin(); }
std::string_view WholeSlot(DetailType type) { return CarBase::WholeDetails.at(IndexOf(type)); }
std::string_view BrokenSlot(DetailType type) { return CarBase::BrokenDetails.at(IndexOf(type)); }

}  // namespace

void RepairableCar::OnEnabled() {
  for (const auto& piece : brokenDetails) {
    piece->HoldItem += {this, &RepairableCar::HideBrokenDetail};
    piece->PutBackItem += {this, &RepairableCar::ShowBrokenDetail};
  }
}

void RepairableCar::OnDisabled() {
  for (const auto& piece : brokenDetails) {
    piece->HoldItem.RemoveAllOf(*this);
    piece->PutBackItem.RemoveAllOf(*this);
  }
}

void RepairableCar::SetBrokenDetails(const std::vector<int>& codes) {
  brokenMotor = false;
  quantityBrokenDetails = 0;
  for (const int code : codes) {
    // Skipped codes are not counted: {2, 9} gives a quantity of 1.
    if (code < 0 || code >= std::ssize(kDamagedParts)) continue;
    ++quantityBrokenDetails;
    // Virtual, so a kind of car can choose which damage its rig shows; the piece is marked broken
    // either way.
    ShowDamage(kDamagedParts[code]);
    for (const auto& piece : brokenDetails) {
      if (piece->type == kDamagedParts[code]) piece->broken = true;
    }
    // Code 2 stands for both the hood and the motor, so it marks the hood piece and also starts
    // the smoke.
    if (code == kMotor) {
      brokenMotor = true;
      smoke->Play();
    }
  }
}

void RepairableCar::ShowDamage(DetailType type) {
  Body().SetAttachment(WholeSlot(type), "");
  ShowBrokenDetail(type);
}

void RepairableCar::HideBrokenDetail(DetailType type) { Body().SetAttachment(BrokenSlot(type), ""); }

// An attachment has the same name as its slot, hence the name given twice.
void RepairableCar::ShowBrokenDetail(DetailType type) { Body().SetAttachment(BrokenSlot(type), BrokenSlot(type)); }

void RepairableCar::ShowNewDetail(DetailType type) { Body().SetAttachment(WholeSlot(type), WholeSlot(type)); }

// Shrinks the loose pieces only; the rig's slots are left alone.
void RepairableCar::HideAllBrokenDetails() {
  for (const auto& piece : brokenDetails) piece->GetNode().SetScale(0);
}

void RepairableCar::MoveAway() {
  CarBase::MoveAway();
  for (const auto& piece : brokenDetails) piece->Ren().SetEnabled(false);
}
