// The engine bay's steps from throwing the broken part away to fitting the new one.
#include <algorithm>

#include "game/service/workshop/cues.h"
#include "game/service/workshop/engine/broken_motor_manager.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace Workshop {
namespace {

constexpr float kBinReach = 2;
constexpr float kMountReach = 1;

constexpr int kSlots = 4;
constexpr float kOffPanelX = 1180;

void PutInSlot(const ChooseDetail& button, int slot) {
  // Slots lie 220 apart, so slots 0 to 3 stand at x 80, 300, 520 and 740.
  button.GetNode().SetLocalX(80 + 220 * static_cast<float>(slot)).Show();
}

}  // namespace

// Puts the button of the broken part in a random slot and fills the other slots in list order;
// buttons left over stay hidden. With rightSlot 1, the first wrong button takes slot 0, the next
// ones skip to 2 and 3, and after that slot is 4 and no more are placed. If no button has the
// broken name, brokenDetailButton stays null and the random slot stays empty.
void BrokenMotorManager::LayOutPanel(std::string_view brokenName) {
  // Hidden as well, since a wide window sees past the panel's end.
  for (const auto& button : buttons) button->GetNode().SetLocalX(kOffPanelX).Hide();

  const int rightSlot = Random::Int(0, kSlots);
  int slot = 0;
  brokenDetailButton = nullptr;
  for (const auto& button : buttons) {
    if (slot == rightSlot) ++slot;
    if (button->DetailID != brokenName) {
      if (slot < kSlots) PutInSlot(*button, slot++);
    } else if (!brokenDetailButton) {
      PutInSlot(*button, rightSlot);
      brokenDetailButton = button;
    }
  }
}

void BrokenMotorManager::TryStartPlayPazleGame() {
  if (fixMotorFinished && fixMotor->GetNode().IsShown()) {
    fixMotor->GetNode().Hide();
    ReportStep(gameState::brokenMotorPiping);
  }
  if (fixWireFinished && fixWire->GetNode().IsShown()) {
    fixWire->GetNode().Hide();
    ReportStep(gameState::brokenMotorCogwheel);
  }
  // Leaving here keeps the broken part where it is, since a DetailController answers touches only
  // once the flag below is set.
  if (!fixMotorFinished || !fixWireFinished) return;

  for (const auto& part : details) {
    if (part->Broken()) part->SetPlayPazleGame(true);
  }
  Tweens::GameDelay(this, 1, {this, [this] {
                                trashcan->ShowTrashcan();
                                Say("n-45");
                                ReportStep(gameState::brokenMotorBrokenDetails);
                              }});
}

void BrokenMotorManager::CheckPositionBrokenDetail(DetailController& part) {
  ReportStep(gameState::brokenMotorBrokenDetails);
  const Vec3 bin = trashcan->GetNode().Position();
  if (FlatDistance(part.GetNode().Position(), bin) < kBinReach) {
    PlayTrashSound();
    part.HideObj(bin);
  } else {
    part.TurnBack();
  }
  // HideObj sets its flag at once, so a part counts as binned while it is still shrinking. A
  // missed throw leaves its part broken and not hidden, and ends here.
  if (std::ranges::any_of(details, [](const auto& each) { return each->Broken() && !each->Hide(); })) return;
  congratulation();
  Tweens::GameDelay(this, 1, {this, &BrokenMotorManager::OfferNewDetails});
}

void BrokenMotorManager::OfferNewDetails() {
  trashcan->HideTrashcan();
  // Mounting a part leaves its button at scale 0, so all buttons get their size back before the
  // panel is shown again.
  for (const auto& button : buttons) button->GetNode().SetScale(1);
  panel->ShowPanel();
  Say("n-46");
  ReportStep(gameState::brokenMotorNewDetails);
}

void BrokenMotorManager::PressButtonNewDetailPanel(ChooseDetail& button) {
  if (!IsPartMissing()) return;
  UnbrokenDetail = nullptr;
  for (const auto& part : details) {
    if (part->DetailName() != button.DetailID) continue;
    if (!part->Broken()) {
      // Remembering the wrong choice makes CheckPositionNewDetail ignore the release that follows
      // it.
      UnbrokenDetail = button;
      SayMistake();
      continue;
    }
    // The hint's pulse would bring the button back while its part is carried.
    HideHints();
    Tweens::KillOn(button.GetNode());
    button.GetNode().SetScale(0);
    currentDetail = button;
    newDetail->GetNode().Show();
    newDetail->ChooseNewDetail(button.DetailID);
  }
}

void BrokenMotorManager::CheckPositionNewDetail() {
  // The panel can still be touched as it slides out.
  if (!IsPartMissing()) return;
  ReportStep(gameState::brokenMotorNewDetails);
  if (UnbrokenDetail || !currentDetail) return;

  // A miss brings the button back so that the part can be picked again; after a hit it stays at
  // scale 0.
  if (!MountNewDetail()) currentDetail->GetNode().SetScale(1);
  PutNewDetailAway();
  // Mounting cleared the hide flag of its part, so this now asks whether another part is still
  // missing.
  if (IsPartMissing()) return;
  panel->HidePanel();
  congratulation();
  waterOilManager->ShowWaterOilPanel();
}

// Looks for the place within kMountReach that fits the carried part. The distance is taken to the
// start position because the node of the old part was moved to the bin. TurnBackAsNew clears the
// flag that the search requires, so a mounted part is not matched again.
bool BrokenMotorManager::MountNewDetail() {
  const auto part = std::ranges::find_if(details, [this](const auto& each) {
    return each->PlayPazleGame() && each->DetailName() == newDetail->CurrentDetailName() &&
           FlatDistance(each->StartPosition(), newDetail->GetNode().Position()) < kMountReach;
  });
  if (part == details.end()) return false;
  Log::Debug("################################################");
  currentDetail->hiden = true;
  (*part)->TurnBackAsNew();
  ClearHighlight((*part)->DetailName());
  return true;
}

void BrokenMotorManager::PutNewDetailAway() {
  currentDetail = nullptr;
  newDetail->StopDrag();
  newDetail->GetNode().Hide();
}

bool BrokenMotorManager::IsPartMissing() const {
  return std::ranges::any_of(details, [](const auto& part) { return part->Hide(); });
}

void BrokenMotorManager::ShowHelpNewDetails() {
  if (!brokenDetailButton) return;
  tween.Kill();
  tween = Tweens::Scale(brokenDetailButton->GetNode(), 1.1f, 0.5f).Yoyo();
}

void BrokenMotorManager::HideHelpNewDetails() {
  // Without a pulse there may be no button either, as ShowHelpNewDetails starts none while
  // brokenDetailButton is null.
  if (!tween) return;
  tween.Kill();
  Tweens::Scale(brokenDetailButton->GetNode(), 1, 0.5f);
}

}  // namespace Workshop
