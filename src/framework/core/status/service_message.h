#pragma once

#include <string>

#include "framework/basement/agents/agent_object.h"

namespace ui {
class Label;
}

namespace Daxo {

// A one-line status text on the service canvas. Delays are in game time.
class ServiceMessage : public AgentObject<ServiceMessage> {
 public:
  enum class Anchor {
    UpperLeft,
    UpperCentre,
    UpperRight,
    MiddleLeft,
    MiddleCentre,
    MiddleRight,
    LowerLeft,
    LowerCentre,
    LowerRight,
  };

  static constexpr char kTemplateName[] = "ServiceMessage";

  // Without a duration it stays until it is hidden.
  static ServiceMessage& Show(std::string text, float duration = 0);
  static void Hide(float delay = 0);

  ServiceMessage& SetMessage(std::string text);
  ServiceMessage& SetPosition(Anchor anchor);
  ServiceMessage& SetAlligment(Anchor anchor);
  void HideDelay(float delay);
  void HideMessage();

  Ref<ui::Label> message;

 protected:
  ServiceMessage() = default;

 private:
  // True for the stand-in that Show answers with when the template is missing.
  bool is_empty_template() const { return !message; }
};

}  // namespace Daxo
