/*
 * Drops the pause panel into view, stops game time when it lands, and starts time again as it
 * leaves. On begins the drop and OnDropped takes hold of time; Off lets time go first, and OnRisen
 * tells the listeners once the rise has ended. The events and the holder of time are shared
 * between panels through PerLaunch, while slide_ belongs to one panel and is killed before a new
 * move, so that two slides do not pull at once.
 */
#include "game/shell/widgets/pause_module.h"

#include "audio/audio_controller.h"
#include "framework/core/pause/pause_manager.h"
#include "game/rescue/road/road_location.h"
#include "platform/core/per_launch.h"
#include "platform/motion/tweens.h"
#include "platform/scene/clock.h"

namespace {

constexpr Vec3 kRestPosition{0, 8, -5};
constexpr float kSlideSeconds = 0.4f;

struct Shared {
  Event<> onShow;
  Event<> onClose;
  Ref<PauseModule> holdingTime;
};

void SetShown(const Ref<Node>& node, bool shown) {
  if (node) node->SetShown(shown);
}

}  // namespace

Event<>& PauseModule::OnShow() { return PerLaunch<Shared>().onShow; }
Event<>& PauseModule::OnClose() { return PerLaunch<Shared>().onClose; }
bool PauseModule::IsHoldingTime() { return static_cast<bool>(PerLaunch<Shared>().holdingTime); }

void PauseModule::OnWake() { Daxo::PauseManager::OnPause() += {this, &PauseModule::OnGlobalPause}; }

// The end of an ad, or the return to the app, must not restart the game behind the panel.
void PauseModule::OnGlobalPause(bool paused) {
  if (!paused && IsHoldingTime()) Clock::SetScale(0);
}

void PauseModule::Init() {
  slide_.Kill();
  isActive = false;
  // Only the panel that holds time releases it here, so setting up one panel does not restart the
  // game behind another.
  if (PerLaunch<Shared>().holdingTime == this) LetTimeGo();
  if (btnMusic) btnMusic->Init();
  if (btnSounds) btnSounds->Init();
  SetShown(interfaceBtn, true);
  SetShown(board, false);
  GetNode().SetPosition(kRestPosition);
}

void PauseModule::On() {
  slide_.Kill();
  isActive = true;
  SetShown(interfaceBtn, false);
  SetShown(board, true);
  slide_ =
      Tweens::MoveY(GetNode(), 0, kSlideSeconds).Eased(Ease::InOutBounce).WhenDone({this, &PauseModule::OnDropped});
  Daxo::AudioController::Release(Daxo::StreamGroup::VOICE);
  Daxo::AudioController::Release(Daxo::StreamGroup::FX);
}

void PauseModule::OnDropped() {
  // Listeners run before this panel takes hold of time, so the clock has not yet been stopped for
  // them.
  OnShow()();
  PerLaunch<Shared>().holdingTime = this;
  Clock::SetScale(0);
}

void PauseModule::Off() {
  slide_.Kill();
  isActive = false;
  LetTimeGo();
  Daxo::Audio::AudioControllerBase::Pause(false);
  SetShown(interfaceBtn, true);
  slide_ = Tweens::MoveY(GetNode(), kRestPosition.y, kSlideSeconds)
               .Eased(Ease::InOutBounce)
               .WhenDone({this, &PauseModule::OnRisen});
}

void PauseModule::OnRisen() {
  SetShown(board, false);
  // The road's flag is cleared only after the rise, 0.4 seconds long, though Off has already
  // started the clock.
  if (RoadLocation::Instance) RoadLocation::Instance->pause = false;
  OnClose()();
}

void PauseModule::LetTimeGo() {
  PerLaunch<Shared>().holdingTime = nullptr;
  Clock::SetScale(1);
}
