#pragma once

#include "audio/playing_sound.h"
#include "framework/basement/views/ordered_views_manager.h"
#include "platform/motion/animator.h"
#include "platform/motion/particles.h"
#include "platform/ui/touch/listeners.h"

namespace Daxo::PopularNotify {

class HomeChildrenBox;

// The treasure chest: it opens at a tap, lets the cards out and sends the player on to where she was going.
class HomeAdsBox final : public Component, public IOrderedView, public ui::TapListener {
 public:
  static constexpr float open_box_duration = 1.4f;

  static bool IsHomeInterstitialReady();

  void Show() { GetNode().Show(); }
  void Hide() { GetNode().Hide(); }
  void TryOpenBox();
  void SwitchToNextScene();

  void OnTap(const ui::Pointer& pointer) override;
  void OnVisibilityChanged(bool /*visible*/) override {}

  Action OnClosed;
  // For a chest that lies over another scene instead of having its own.
  bool isSimulatedTransition = false;
  Ref<Animator> animator;
  Ref<HomeChildrenBox> homeChildrenBox;
  Ref<Particles> confettiClickBox;
  Ref<Particles> confettiOpenBox;
  float musicVolume = 0.6f;
  ClipRef musicClip;
  ClipRef openBoxClip;
  ClipRef fireworksClip;

 private:
  void OnWake() override;
  void OnFirstFrame() override;
  void OnDestroyed() override { OrderedViewsManager::RemoveView(this); }

  void After(float seconds, void (HomeAdsBox::*step)());
  void PlayEffect(const ClipRef& clip, bool loop);
  void PlayFireworksSound() { PlayEffect(fireworksClip, true); }
  void AfterOpenChildrenAds();
  void GiveMusicBack();

  Ref<SoundSource> fxSource;
  // Taps count only after this game time.
  float delayTime = 0;
  std::vector<Audio::PlayingSound> pausedMusics;
  bool isSoloMusic = false;
};

}  // namespace Daxo::PopularNotify
