#pragma once

#include <memory>
#include <string>

#include "platform/core/color.h"
#include "platform/core/ref.h"
#include "platform/scene/routine.h"
#include "platform/scene/stage.h"

namespace Daxo::SceneManagement {

// One change of what the player sees. It prepares itself a frame after it was installed, so setters chained onto the
// loader's answer hold for the whole of it.
class TransitionHandler : public Tracked, public std::enable_shared_from_this<TransitionHandler> {
 public:
  TransitionHandler& VisibleLoading(bool visible);
  // The clear colour stands for the fade panel's own.
  TransitionHandler& FadeColor(Color color);
  TransitionHandler& HandleILoadable(bool handle_all_resources);
  // "In" is the darkening and "out" the lightening.
  TransitionHandler& FadeInDuration(float in_fade);
  TransitionHandler& FadeOutDuration(float out_fade);
  TransitionHandler& AllowScreenObscuredEvent(bool allow);

  // Ends the installed transition, whichever that is, and uncovers the screen at once.
  void Complete();
  // Starts the load step, at most once.
  void ContinueSwitchSceneAfterAd();

 protected:
  // A negative duration stands for the one in the project settings.
  explicit TransitionHandler(float duration);

  virtual void PrepareTransition() = 0;
  virtual Routine LoadAction() = 0;

  // Fades in; the transition lives until `covered` has returned.
  void Cover(Action covered);
  void ScreenObscured();
  void CheckAllOffers();
  // Loads the loader's target, or else the first scene, and reports `offset + scale * share` meanwhile.
  static Routine LoadTargetScene(Stage::Mode mode, float offset, float scale);
  bool IsInstalled() const;
  // Leaves the loader idle, unless another transition has taken this one's place.
  void Uninstall();
  // Runs one of this transition's routines across scene loads, and keeps the transition alive for it.
  RoutineHandle Start(Routine routine);

  float fade_out_duration;
  float fade_in_duration;
  bool visible_loading_ui = true;
  bool handle_loadables = true;
  bool allow_screen_obscured_event = true;
  Color fade_color = kClear;
  bool need_start_load = true;

 private:
  friend class SceneLoaderBase;

  RoutineHandle loadAction;
};

}  // namespace Daxo::SceneManagement
