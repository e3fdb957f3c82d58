/*
 * Sets the screen's sleep timeout as scenes change and leaves every switch to the other offers.
 * IsEmpty and IsValid set it too, because an offer that drops out there gets no later turn in
 * TryShow.
 */
#include "framework/core/offers/sleepless_scene_base_offer.h"

#include "platform/device/device.h"

namespace Daxo::SceneManagement {

bool SleeplessSceneBaseOffer::IsEmpty() const {
  if (!IsNeverSleepScreen()) return false;
  SetSleepTimeout(true);
  return true;
}

bool SleeplessSceneBaseOffer::IsValid() const {
  if (!ScenesList().empty()) return true;
  SetSleepTimeout(false);
  return false;
}

OfferReply SleeplessSceneBaseOffer::TryShow(const std::string& current_scene, const std::string& target_scene) {
  // A reload of the same scene keeps the current timeout.
  if (target_scene != current_scene) SetSleepTimeout(IsNotSleep(target_scene));
  return OfferReply::Skipped;
}

void SleeplessSceneBaseOffer::SetSleepTimeout(bool neverSleep) {
  constexpr int kSecondsUntilSleep = 60;
  Device::SetSleepTimeout(neverSleep ? Device::kNeverSleep : kSecondsUntilSleep);
}

}  // namespace Daxo::SceneManagement
