/*
 * Offers the rate-me scene in the middle of a scene switch. OnShow listens for the answer before
 * it opens the dialogue, and the answer lets the suspended switch go on.
 */
#include "game/rescue/rateme/rate_me_offer.h"

#include "framework/core/scene_loading/scene_loader_base.h"
#include "game/rescue/rateme/rate_me_module.h"
#include "platform/device/device.h"

namespace RateMePlugin {

using Daxo::SceneManagement::OfferReply;
using Daxo::SceneManagement::SceneLoaderBase;

bool RataMeBaseOffer::IsEmpty() const {
  return (!Device::IsEditor() && !Device::IsAndroid()) || SceneOfferBase::IsEmpty();
}

bool RataMeBaseOffer::CanBeShown(const std::string& current_scene) const {
  return SceneOfferBase::CanBeShown(current_scene) && ExtraConditions(current_scene, target_scene()) &&
         IsCanBeShown(current_scene) && RateMeModule::IsValidEvaluation();
}

OfferReply RataMeBaseOffer::OnShow(const std::string& current_scene) {
  RateMeModule::OnCloseDialogue() += {this, &RataMeBaseOffer::OnDialogueClosed};
  // Forced, so the module's online and interval tests are skipped; IsValidEvaluation is asked in
  // CanBeShown instead.
  RateMeModule::ShowDialogue(true, true, true);
  OnShowDialog(current_scene, target_scene());
  return SceneOfferBase::OnShow(current_scene);
}

void RataMeBaseOffer::OnDialogueClosed(bool /*positive*/) {
  // Unsubscribed first, so that a later answer given elsewhere does not switch scenes again.
  RateMeModule::OnCloseDialogue() -= {this, &RataMeBaseOffer::OnDialogueClosed};
  SceneLoaderBase::SwitchToScene(SceneLoaderBase::GetSuspendedSceneName());
}

}  // namespace RateMePlugin
