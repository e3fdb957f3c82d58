#pragma once

#include <vector>

#include "framework/basement/agents/agent_object.h"
#include "platform/core/color.h"

namespace ui {
class AlphaGroup;
class Image;
}  // namespace ui

namespace Daxo {

class IFadeCallbackReceiver {
 public:
  virtual void OnScreenBeganToGetDark() = 0;
  virtual void OnScreenBecameFullyVisible() = 0;

 protected:
  // A receiver that is destroyed while registered is removed.
  ~IFadeCallbackReceiver();
};

// The cover that darkens the screen for a change of scene. Its node has an alpha group and an image; its children are
// the loading widgets.
class ServiceFade : public AgentObject<ServiceFade> {
 public:
  static constexpr char kTemplateName[] = "FadeScreen";

  // In real time. Ends a running fade, whose callback is then never called. A clear colour means the cover's own.
  static RoutineHandle FadeScreen(float target_alpha, float duration, Action callback, Color background_color = kClear);
  static void SceneTransition(bool open, Action callback, float fade_time);
  // Neither shows nor hides the cover, and tells nobody.
  static void SetAlpha(float target_alpha);
  static void StopAction();

  // The widgets show only once the request has stood for a moment of real time, so that a quick load never flashes
  // them; a hide before then cancels it.
  static void ShowLoadingUI();
  static void HideLoadingUI();

  // Receivers are not owned, and may register before the cover exists.
  static void AddReceiver(IFadeCallbackReceiver* receiver);
  static void RemoveReceiver(IFadeCallbackReceiver* receiver);

  template <class T>
  static void RemoveReceiver() {
    while (T* receiver = FindReceiver<T>()) RemoveReceiver(receiver);
  }

  template <class T>
  static T* FindReceiver() {
    for (IFadeCallbackReceiver* receiver : Receivers()) {
      if (auto* match = dynamic_cast<T*>(receiver)) return match;
    }
    return nullptr;
  }

  static void CallEventBeganToGetDark();
  static void CallEventBecameFullyVisible();

 protected:
  ServiceFade() = default;

  void OnWake() override;
  RoutineHandle FadeAction(float target_alpha, float duration, Action callback, Color background_color);

 private:
  static const std::vector<IFadeCallbackReceiver*>& Receivers();
  static void SetLoadingUIShown(bool shown);

  Ref<ui::AlphaGroup> fade_group_;
  Ref<ui::Image> background_;
  std::vector<Ref<Node>> children_;
  Color default_color_;
  RoutineHandle action_;
  RoutineHandle pending_loading_ui_;
};

}  // namespace Daxo
