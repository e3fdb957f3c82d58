/*
 * Runs the cogwheel puzzle, from building a level to celebrating its solution. A dropped spare
 * arrives in SetCogwheel, which looks for an axis, turns down overlaps, shows the axis's own wheel
 * of the same name, and then has Drive pass the motion on and CheckGameOver test for the end. The
 * wheels' speeds are the state these steps share: a wheel at speed 0 is open to be meshed, and
 * removing a wheel sets those further along back to 0.
 */
#include "game/service/workshop/cogwheels/cogwheel_manager.h"

#include "audio/audio_controller.h"
#include "game/service/workshop/tutorial_manager.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/motion/tweens.h"
#include "platform/storage/text.h"

namespace Workshop {
namespace {

using Daxo::AudioController;
using Size = CogwheelManager::Size;

constexpr float kSnapDistance = 1;
constexpr int kMostTeeth = 18;
constexpr float kCelebrationSeconds = 2;

// By what follows the first "_" of its name.
const Size* SizeOf(const Component& cogwheel) {
  // A name such as "a_2_b" gives "2", and so the radii 1.2 and 1.3. A name without "_" or with an
  // unlisted digit gives null, and the callers then set no radii.
  const auto fields = Strings::Split(cogwheel.GetNode().name, '_');
  if (fields.size() < 2) return nullptr;
  const auto& sizes = CogwheelManager::kSizes;
  const auto size = std::ranges::find(sizes, fields[1], &Size::digit);
  return size == sizes.end() ? nullptr : &*size;
}

}  // namespace

Node* CogwheelManager::SetLevel(bool random, int level) {
  if (random) level = Random::Int(0, static_cast<int>(levels.size()));
  // Also covers an empty list, where no index passes.
  if (level < 0 || level >= std::ssize(levels)) return currentLevel.Get();

  // Comes before the new level is built, so that no axis, pending celebration or solved flag of
  // the old one is carried over.
  DropLevel();
  currentLevel = self->Spawn("Level", [&](Node& node) {
    // Centred on the camera, with just the depth taken from levelPosition.
    node.SetPosition({View().GetNode().Position().XY(), levelPosition->Position().z});
    levels[level](node);
  });
  axises = currentLevel->Get<LevelInfoCogwheel>()->axis;
  for (const auto& axis : axises) {
    axis->RemovedCogwheelEvent += {this, &CogwheelManager::RegulateRotationCogwheel};
    for (int i = 0; i < axis->Count(); ++i) {
      TorqueScript& wheel = axis->Item(i);
      if (const Size* size = SizeOf(wheel))
        wheel.SetRadius(size->radiusJoin, size->cogwheelRadius, size->cogwheelQuaternion);
    }
  }
  return currentLevel.Get();
}

void CogwheelManager::HideCurrentLevel() {
  if (currentLevel) currentLevel->Hide();
}

void CogwheelManager::ShowCurrentLevel() {
  if (currentLevel) currentLevel->Show();
}

void CogwheelManager::Release() {
  DropLevel();
  self->Hide();
  Destroy();
}

void CogwheelManager::DropLevel() {
  if (currentLevel) currentLevel->Hide().Destroy();
  currentLevel = nullptr;
  axises.clear();
  // Otherwise a celebration still under way would raise GameOverEvent for a level that is gone.
  seq.Kill();
  solved_ = false;
}

Camera& CogwheelManager::View() const { return cameraMain ? *cameraMain : *Camera::Main(); }

void CogwheelManager::Init() {
  // Unsubscribes first, since this runs each time the component is enabled; a second subscription
  // would handle one drop twice.
  Destroy();
  for (const auto& spare : cogwheelsControllers) {
    if (const Size* size = SizeOf(*spare)) spare->SetRadius(size->radiusJoin, size->cogwheelRadius);
    spare->SetCameraMain(&View());
    // It may have been hidden in mid-air.
    spare->Reset();
    spare->SetAxis += {this, &CogwheelManager::SetCogwheel};
  }
}

void CogwheelManager::Destroy() {
  for (const auto& spare : cogwheelsControllers) spare->SetAxis -= {this, &CogwheelManager::SetCogwheel};
}

void CogwheelManager::SetCogwheel(CogwheelController& spare) {
  AxisController* axis = ChooseAxis(spare);
  if (!axis) return spare.TurnBackCogwheel();
  if (Overlaps(spare, *axis)) {
    AudioController::PlaySound("wrong_2");
    return spare.TurnBackCogwheel();
  }

  // ChooseAxis accepts just an axis that has a wheel of this name, so the lookup finds one.
  TorqueScript& wheel = *axis->GetCogwheel(spare.GetNode().name);
  axis->SetActiveCogwheel(wheel);
  if (axis->mainAxis) {
    // Fewer teeth turn faster: at the default Speed 18 teeth give 1 * 10 and 9 teeth give 2 * 10
    // degrees a second. The division is between whole numbers, so 12 teeth also give 10.
    wheel.SetSpeed(static_cast<float>(wheel.CogQuantity > 0 ? kMostTeeth / wheel.CogQuantity * Speed : 0));
  }
  Drive();
  // After every mount: the last wheel may be one that turns already, and so meshes with nothing anew.
  CheckGameOver();
  AudioController::PlaySound("cogwheel");
  // The axis shows its own wheel, so the spare itself goes straight back to the tray and can be
  // used again.
  spare.Reset();
}

AxisController* CogwheelManager::ChooseAxis(const CogwheelController& spare) const {
  AxisController* chosen = nullptr;
  for (const auto& axis : axises) {
    // Of several axes in reach the last one wins, but a single one in reach that lacks this size,
    // or already carries it, turns the drop down.
    if (FlatDistance(axis->GetNode().Position(), spare.GetNode().Position()) >= kSnapDistance) continue;
    const TorqueScript* wheel = axis->GetCogwheel(spare.GetNode().name);
    if (!wheel || wheel == axis->ActiveCogwheel()) return nullptr;
    chosen = axis.Get();
  }
  return chosen;
}

bool CogwheelManager::Overlaps(const CogwheelController& spare, const AxisController& chosen) const {
  return std::ranges::any_of(axises, [&](const auto& other) {
    if (other == &chosen) return false;
    const TorqueScript* wheel = other->ActiveCogwheel();
    // What the spare leaves free on the way to the other axis. With axes 3 apart, a spare of size
    // "1" leaves 3 - 1.7 = 1.3: enough for a "2", which needs 1.2, but not for another "1". An
    // empty axis still needs axisRadius.
    const float room = Distance(chosen.GetNode().Position(), other->GetNode().Position()) - spare.RadiusJoin();
    return room < std::max(wheel ? wheel->RadiusJoin() : 0, axisRadius);
  });
}

void CogwheelManager::Drive() {
  std::vector<TorqueScript*> wheels;
  const TorqueScript* driver = nullptr;
  for (const auto& axis : axises) {
    if (!axis->ActiveCogwheel()) continue;
    wheels.push_back(axis->ActiveCogwheel());
    if (axis->mainAxis) driver = wheels.back();
  }
  if (!driver) return;

  // The main wheel drives first, then each in turn; the last has nobody left to drive.
  for (const TorqueScript* nextDriver : wheels) {
    for (TorqueScript* wheel : wheels) {
      // A turning wheel is left alone, so its teeth do not jump. A driver that stands still hands
      // on speed 0, which leaves the wheel open to a later driver.
      if (wheel->speed <= 0 && driver->Reaches(*wheel)) wheel->MeshWith(*driver);
    }
    driver = nextDriver;
  }
}

// The drive order is the numbering: taking the wheel from axis 2 stops those on axis 3 and up,
// while axis 1 keeps turning. The stopped wheels wait for the next mount, whose Drive meshes them
// again.
void CogwheelManager::RegulateRotationCogwheel(int axisNumber) {
  for (const auto& axis : axises) {
    if (axis->AxisNumber() >= axisNumber && axis->ActiveCogwheel()) axis->ActiveCogwheel()->SetSpeed(0);
  }
}

void CogwheelManager::CheckGameOver() {
  Log::Debug("##### CheckGameOver");
  const auto turns = [](const auto& axis) { return axis->ActiveCogwheel() && axis->ActiveCogwheel()->speed != 0; };
  // A mounted wheel is not enough, it has to turn. The flag keeps later mounts on a solved level
  // from celebrating again.
  if (solved_ || !std::ranges::all_of(axises, turns)) return;

  solved_ = true;
  AudioController::PlaySound("StarsSound");
  TutorialManager::Instance()->SwitchOff();
  wellDone->Play();
  stars->Play();
  Solved();
  seq = Tweens::GameDelay(this, kCelebrationSeconds, {this, [this] { GameOverEvent(); }});
}

AxisController* CogwheelManager::NextAxis() const {
  // The first axis in drive order whose wheel is not the intended one, unless some axis carries
  // one that is too big. Each axis must have a wheel in its list named by `intended`, since its
  // radius is read for comparison.
  if (solved_) return nullptr;
  AxisController* next = nullptr;
  for (const auto& axis : axises) {
    const TorqueScript* wheel = axis->ActiveCogwheel();
    const TorqueScript* intended = axis->GetCogwheel(axis->intended);
    // A wheel that is too big leaves its neighbours no room, so it has to go first.
    if (wheel && wheel->RadiusJoin() > intended->RadiusJoin()) return axis.Get();
    if (!next && wheel != intended) next = axis.Get();
  }
  return next;
}

CogwheelController* CogwheelManager::SpareFor(const AxisController& axis) const {
  for (const auto& spare : cogwheelsControllers) {
    if (spare->GetNode().name == axis.intended) return spare.Get();
  }
  return nullptr;
}

}  // namespace Workshop
