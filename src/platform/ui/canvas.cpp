#include "platform/ui/canvas.h"

#include "platform/render/display.h"
#include "platform/scene/frame.h"
#include "platform/ui/layout/layout.h"
#include "platform/ui/running.h"
#include "platform/ui/touch/router.h"
#include "platform/ui/visuals/visual.h"

namespace ui {
namespace {

void DrawTree(const Node& node, Painter painter) {
  for (const Filter* filter : RunningOn<Filter>(node)) painter = filter->Apply(painter);
  if (Visual* visual = node.Get<Visual>(); visual && visual->IsRunning()) visual->Draw(painter);
  for (const Node* child : node.Children()) {
    if (child->IsActive() && !child->Get<Canvas>()) DrawTree(*child, painter.Transformed(child->LocalToParent()));
  }
}

}  // namespace

Canvas& Canvas::SetReferenceSize(std::optional<Vec2> size) {
  reference_ = size;
  Fit();
  return *this;
}

Affine Canvas::WorldToScreen() const {
  const Camera* viewer = mode_ == Mode::Overlay ? nullptr : Camera::Main();
  return viewer ? viewer->WorldToScreen() : Affine{};
}

bool Canvas::IsOnScreen() const {
  if (!IsRunning() || mode_ == Mode::Overlay) return IsRunning();
  const Camera* viewer = Camera::Main();
  return viewer && viewer->IsRunning() && viewer->Sees(GetNode());
}

void Canvas::Draw(const Painter& painter) {
  Layout::Settle();
  DrawTree(GetNode(), mode_ == Mode::Overlay ? painter.Transformed(GetNode().LocalToWorld()) : painter);
}

void Canvas::ListPictures(std::vector<Picture>& pictures) const {
  for (const Visual* visual : GetNode().AllBelow<Visual>()) visual->ListPictures(pictures);
}

void Canvas::OnAttached() {
  box_ = BoxOf(GetNode());
  RouteTouches();
  Fit();
  Display::Resized() += {this, &Canvas::Fit};
  // After the tweens, so that it keeps up with a camera that moves or zooms.
  Frame::On(Phase::Layout) += {this, &Canvas::Fit};
}

void Canvas::Fit() {
  const Vec2 screen = Display::Size();
  if (mode_ == Mode::InWorld || screen.x <= 0 || screen.y <= 0) return;
  const float pixelsPerUnit = reference_ ? std::min(screen.x / reference_->x, screen.y / reference_->y) : 1;
  const Vec2 size = screen / pixelsPerUnit;

  Rect view{{}, screen};
  if (mode_ == Mode::InCamera) {
    const Camera* viewer = Camera::Main();
    view = viewer ? viewer->View() : Rect::Around({}, size / Picture::kPixelsPerUnit);
  }

  Node& node = GetNode();
  const Vec2 outer = node.Parent() ? node.Parent()->WorldScale() : Vec2{1, 1};
  if (outer.x == 0 || outer.y == 0) return;
  const Vec2 scale{view.Size().x / size.x / outer.x, view.Size().y / size.y / outer.y};
  box_->SetExtraSize(size);
  if (node.Scale() != scale) node.SetScale(scale);
  node.SetPosition({view.Centre(), node.Position().z});
}

}  // namespace ui
