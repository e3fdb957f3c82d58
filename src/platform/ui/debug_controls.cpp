#include "platform/ui/debug_controls.h"

#include <optional>
#include <utility>

#include "platform/core/per_launch.h"
#include "platform/scene/frame.h"
#include "platform/scene/stage.h"
#include "platform/ui/builders.h"

namespace ui::Debug {
namespace {

constexpr int kFrontmostOrder = 32767;

enum class Kind { Button, Slider, Label };

// An ordinary control that stands in for one call of each pass, and keeps its input for the next.
struct StandIn final : Component {
  explicit StandIn(Kind kind) : kind(kind) {}

  Kind kind;
  bool tapped = false;
  std::optional<float> movedTo;
};

void Build(Node& node, Kind kind) {
  auto& standIn = node.Add<StandIn>(kind);
  if (kind != Kind::Label) node.Add<Image>(Look{}.background);
  if (kind == Kind::Slider) {
    auto& slider = node.Add<ui::Slider>(Axis::Horizontal, AddPanel(node, "Handle", kWhite).GetBox());
    slider.moved += {&standIn, [&standIn](float share) { standIn.movedTo = share; }};
    return;
  }
  AddLabel(node, "Text", "", 0).bestFit = true;
  if (kind == Kind::Label) return;
  auto& button = node.Add<ui::Button>();
  button.feedback = Control::Feedback::Darken;
  button.tapped += {&standIn, [&standIn] { standIn.tapped = true; }};
}

class Board : public Tracked {
 public:
  void OnFirstUse() { Frame::On(Phase::Layout) += {this, &Board::RunPass}; }

  StandIn& Next(Kind kind, Area area) {
    if (!canvas_) {
      canvas_ = AddCanvas(Stage::Persistent(), "DebugControls", Canvas::Mode::Overlay, kFrontmostOrder);
      canvas_->Get<Canvas>()->SetReferenceSize(std::nullopt);
    }
    if (used_ < standIns_.size() && (!standIns_[used_] || standIns_[used_]->kind != kind)) DropUnused();
    if (used_ == standIns_.size()) {
      standIns_.emplace_back(canvas_->Spawn("Control", [kind](Node& node) { Build(node, kind); }).Get<StandIn>());
    }
    StandIn& standIn = *standIns_[used_++];
    BoxOf(standIn.GetNode()).SetPlace({{{0, 1}, {0, 1}}, {area.x, -area.y}, {area.width, area.height}, {0, 1}});
    return standIn;
  }

  Event<> pass;

 private:
  void RunPass() {
    used_ = 0;
    pass.RaiseGuarded();
    DropUnused();
  }

  void DropUnused() {
    for (; standIns_.size() > used_; standIns_.pop_back()) {
      if (standIns_.back()) standIns_.back()->GetNode().Hide().Destroy();
    }
  }

  Ref<Node> canvas_;
  std::vector<Ref<StandIn>> standIns_;
  std::size_t used_ = 0;
};

StandIn& NextWithText(Kind kind, Area area, std::string text, Look look) {
  StandIn& standIn = PerLaunch<Board>().Next(kind, area);
  ui::Label& label = *standIn.GetNode().GetBelow<ui::Label>();
  label.text = std::move(text);
  label.size = look.textSize;
  return standIn;
}

}  // namespace

Event<>& Pass() { return PerLaunch<Board>().pass; }

bool Button(Area area, std::string text, Look look) {
  StandIn& standIn = NextWithText(Kind::Button, area, std::move(text), look);
  standIn.GetNode().Get<Image>()->color = look.background;
  return std::exchange(standIn.tapped, false);
}

bool Toggle(Area area, bool on, std::string text, Look look) {
  if (on) look.background = Lerp(look.background, kWhite, 0.25f);
  return on != Button(area, std::move(text), look);
}

float Slider(Area area, float value, float least, float most) {
  StandIn& standIn = PerLaunch<Board>().Next(Kind::Slider, area);
  if (const auto share = std::exchange(standIn.movedTo, std::nullopt)) return Lerp(least, most, *share);
  standIn.GetNode().Get<ui::Slider>()->SetValue(most > least ? (value - least) / (most - least) : 0);
  return value;
}

void Label(Area area, std::string text, Look look) { NextWithText(Kind::Label, area, std::move(text), look); }

}  // namespace ui::Debug
