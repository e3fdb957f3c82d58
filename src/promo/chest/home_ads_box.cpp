/*
 * Plays the chest's visit from start to end. Waking swaps the running music for the chest's own, a
 * tap opens the lid, and timed steps then lead either to the cards of a children's game or
 * straight to the next scene. SwitchToNextScene ends the visit: it drops the pending steps, gives
 * the music back and moves on.
 */
#include "promo/chest/home_ads_box.h"

#include "ads/ads_manager.h"
#include "audio/audio_controller.h"
#include "framework/basement/events/coroutine_handler.h"
#include "framework/core/scene_loading/scene_loader_base.h"
#include "platform/scene/clock.h"
#include "promo/chest/home_ads_base_offer.h"
#include "promo/chest/home_children_box.h"

namespace Daxo::PopularNotify {
namespace {

constexpr float kSecondsBeforeTaps = 1;
constexpr float kSecondsUntilCards = 1.2f;

Audio::AudioStreamContainer& Music() { return AudioController::GetGroup(StreamGroup::MUSIC); }

}  // namespace

bool HomeAdsBox::IsHomeInterstitialReady() {
  return HomeChildrenAdsData::isChildrenGame() || HomeAdsBaseOffer::isSkipInterOnSession();
}

void HomeAdsBox::OnWake() {
  fxSource = GetNode().GetOrAdd<SoundSource>();
  fxSource->SetLoop(false);
  // The list is taken before the chest's own music starts, so that GiveMusicBack resumes just what
  // was paused here. The solo state is likewise read before it is cleared.
  pausedMusics = Music().GetAllPlaying();
  for (const auto& music : pausedMusics) music.Pause(true);
  isSoloMusic = Music().Solo();
  Music().SetSolo(false);
  AudioController::PlayMusic(musicClip, musicVolume);
}

void HomeAdsBox::OnFirstFrame() {
  OrderedViewsManager::AddView(this);
  delayTime = Clock::Now() + kSecondsBeforeTaps;
  if (HomeChildrenAdsData::isChildrenGame()) homeChildrenBox->InitAds();
  animator->Trigger("NewChest");
}

void HomeAdsBox::OnTap(const ui::Pointer& /*pointer*/) {
  if (Clock::Now() <= delayTime) return;
  TryOpenBox();
  // The clock never gets past this, so the first tap that counts is also the last.
  delayTime = std::numeric_limits<float>::max();
}

void HomeAdsBox::TryOpenBox() {
  if (!IsHomeInterstitialReady()) return;
  Utils::Try("Open Ads Box", [this] {
    animator->Trigger("OpenChest");
    PlayEffect(openBoxClip, false);
    // The fireworks use the same source as the opening sound, so they wait for its full length and
    // then loop.
    if (openBoxClip) After(openBoxClip->Length(), &HomeAdsBox::PlayFireworksSound);
  });
  if (HomeChildrenAdsData::isChildrenGame()) {
    After(kSecondsUntilCards, &HomeAdsBox::AfterOpenChildrenAds);
  } else {
    // The way on is timed outside the guarded step above, so it does not depend on the animation
    // or the sound.
    After(open_box_duration, &HomeAdsBox::SwitchToNextScene);
  }
  confettiClickBox->Play();
}

void HomeAdsBox::After(float seconds, void (HomeAdsBox::*step)()) {
  Run(CoroutineHandler::Wait(seconds, {this, step}));
}

void HomeAdsBox::PlayEffect(const ClipRef& clip, bool loop) {
  fxSource->SetClip(clip);
  fxSource->SetLoop(loop);
  fxSource->SetMuted(AudioController::GetGroup(StreamGroup::FX).IsMuted());
  fxSource->Play();
}

void HomeAdsBox::AfterOpenChildrenAds() {
  animator->Trigger("CloseChest");
  confettiOpenBox->Play();
  // No further step is timed here: the chest stays with its cards until SwitchToNextScene is
  // called.
  homeChildrenBox->Show();
}

void HomeAdsBox::SwitchToNextScene() {
  using SceneManagement::SceneLoaderBase;
  // Stops the steps started by After before the scene is left.
  StopRoutines();
  OnClosed();
  GiveMusicBack();
  if (isSimulatedTransition) {
    SceneLoaderBase::SimulateTransition({this, &HomeAdsBox::Hide}, [] { AdsManager::ShowInterstitial(true); });
  } else {
    SceneLoaderBase::SwitchToScene(SceneLoaderBase::GetSuspendedSceneName());
  }
}

void HomeAdsBox::GiveMusicBack() {
  if (musicClip) Music().StopSound(musicClip->Name());
  // The exchange empties the list, so a second call resumes nothing.
  for (const auto& music : std::exchange(pausedMusics, {})) music.Pause(false);
  Music().SetSolo(isSoloMusic);
}

}  // namespace Daxo::PopularNotify
