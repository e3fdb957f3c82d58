#include "platform/ui/controls/scroll_area.h"

#include <utility>

#include "platform/scene/clock.h"

namespace ui {
namespace {

constexpr float kSpeedLeftAfterASecond = 0.1f;
constexpr float kSlowestGlide = 2;
constexpr float kGiveBeyondTheEnd = 0.35f;
constexpr float kSpeedSmoothingSeconds = 0.08f;
constexpr float kCloseEnough = 0.05f;

}  // namespace

float ScrollArea::Position() const { return Range() > 0 ? Travel() / Range() : 0; }

void ScrollArea::SetPosition(float position) {
  speed_ = 0;
  SetTravel(Range() > 0 ? position * Range() : NearestRest(0));
}

void ScrollArea::SetBar(Slider& bar) {
  bar_ = bar;
  bar.moved += {this, &ScrollArea::SetPosition};
}

void ScrollArea::OnPress(const Pointer& /*pointer*/) { speed_ = 0; }

void ScrollArea::OnDragBegin(const Pointer& pointer) {
  dragging_ = true;
  lastTravel_ = Travel();
  grip_ = FingerAt(pointer) + lastTravel_;
}

void ScrollArea::OnDrag(const Pointer& pointer) {
  const float wanted = grip_ - FingerAt(pointer);
  SetTravel(Lerp(NearestRest(wanted), wanted, kGiveBeyondTheEnd));
}

void ScrollArea::OnDragEnd(const Pointer& /*pointer*/) { dragging_ = false; }

void ScrollArea::OnFrame() {
  const float seconds = Clock::RealDelta();
  if (!content || seconds <= 0) return;
  if (dragging_) {
    const float travel = Travel();
    speed_ = Lerp(speed_, (std::exchange(lastTravel_, travel) - travel) / seconds,
                  Clamp01(seconds / kSpeedSmoothingSeconds));
  } else {
    Glide(seconds);
  }
  if (bar_) UpdateBar();
}

void ScrollArea::OnDisabled() {
  dragging_ = false;
  speed_ = 0;
}

float ScrollArea::Range() const { return Along(axis, content->Size()) - ViewLength(); }

float ScrollArea::Travel() const {
  const Vec2 contentStart = content->Bounds().min;
  return Along(axis, GetBox().Bounds().min - contentStart - content->GetNode().LocalPosition().XY());
}

void ScrollArea::SetTravel(float travel) { content->SetOffset(content->Offset() + OnAxis(axis, Travel() - travel, 0)); }

// Content shorter than the view rests where its pivot says.
float ScrollArea::NearestRest(float travel) const {
  const float range = Range();
  return range > 0 ? std::clamp(travel, 0.0f, range) : range * Along(axis, content->Pivot());
}

float ScrollArea::FingerAt(const Pointer& pointer) const { return Along(axis, GetBox().FromScreen(pointer.position)); }

void ScrollArea::Glide(float seconds) {
  const float travel = Travel();
  const float rest = NearestRest(travel);
  if (std::abs(travel - rest) > kCloseEnough) {
    speed_ = 0;
    SetTravel(Lerp(rest, travel, elasticity > 0 ? std::exp(-seconds / elasticity) : 0));
  } else if (std::abs(speed_) > kSlowestGlide) {
    speed_ *= std::pow(kSpeedLeftAfterASecond, seconds);
    SetTravel(travel - speed_ * seconds);
  } else {
    speed_ = 0;
    if (travel != rest) SetTravel(rest);
  }
}

void ScrollArea::UpdateBar() {
  const bool scrolls = Range() > kCloseEnough;
  bar_->GetNode().SetShown(scrolls);
  if (!scrolls) return;
  bar_->SetHandleShare(ViewLength() / (ViewLength() + Range()));
  bar_->SetValue(Position());
}

}  // namespace ui
