/*
 * Shows a single shared status text and hides it at once or after a delay. Show returns the
 * message, so the setters can be chained on it, and each of them does nothing on an object that
 * has no label.
 */
#include "framework/core/status/service_message.h"

#include "framework/basement/events/coroutine_handler.h"
#include "platform/core/per_launch.h"
#include "platform/ui/visuals/label.h"

namespace Daxo {
namespace {

// Needed because the constructor of ServiceMessage is protected.
class WithoutTemplate final : public ServiceMessage {};

Vec2 PointOf(ServiceMessage::Anchor anchor) {
  const int place = static_cast<int>(anchor);
  // Relies on Anchor running row by row from the top, three to a row: MiddleRight is 5, so column
  // 2 and row 1 give {1, 0.5}.
  const int row = place / 3;
  return {static_cast<float>(place % 3) * 0.5f, 1 - static_cast<float>(row) * 0.5f};
}

}  // namespace

ServiceMessage& ServiceMessage::Show(std::string text, float duration) {
  if (!CheckUIAgent(kTemplateName)) return PerLaunch<WithoutTemplate>();
  agent->GetNode().Show();
  // Drops the countdown of an earlier message, which would otherwise hide the new text too soon.
  agent->StopRoutines();
  if (duration > 0) agent->HideDelay(duration);
  return agent->SetMessage(std::move(text));
}

void ServiceMessage::Hide(float delay) {
  if (!agent) return;
  if (delay > 0) {
    agent->HideDelay(delay);
  } else {
    agent->HideMessage();
  }
}

ServiceMessage& ServiceMessage::SetMessage(std::string text) {
  if (!is_empty_template()) message->text = std::move(text);
  return *this;
}

ServiceMessage& ServiceMessage::SetPosition(Anchor anchor) {
  const Vec2 point = PointOf(anchor);
  if (!is_empty_template()) ui::BoxOf(GetNode()).SetPivot(point).SetAnchors(point, point);
  return *this;
}

ServiceMessage& ServiceMessage::SetAlligment(Anchor anchor) {
  if (!is_empty_template()) message->align = PointOf(anchor);
  return *this;
}

void ServiceMessage::HideDelay(float delay) {
  if (!is_empty_template()) Run(CoroutineHandler::Wait(delay, {this, &ServiceMessage::HideMessage}));
}

void ServiceMessage::HideMessage() {
  if (!is_empty_template()) GetNode().Hide();
}

}  // namespace Daxo
