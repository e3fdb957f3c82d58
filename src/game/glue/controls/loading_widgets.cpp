#include "game/glue/controls/loading_widgets.h"

#include <fmt/core.h>

#include "framework/core/scene_loading/scene_loader_base.h"
#include "platform/ui/visuals/image.h"
#include "platform/ui/visuals/label.h"

namespace Daxo::SceneManagement {

void LoadingWidget::OnEnabled() {
  SceneLoaderBase::OnLoadProgressChange() += {this, &LoadingWidget::OnLoadProgressChange};
  ShowStart();
}

void LoadingWidget::OnDisabled() { SceneLoaderBase::OnLoadProgressChange().RemoveAllOf(*this); }

void LoadingIndicator::OnLoadProgressChange(float progress) {
  GetNode().GetOrAdd<ui::Image>().fill.amount = Clamp01(progress);
}

void LoadingPercent::OnLoadProgressChange(float progress) {
  GetNode().GetOrAdd<ui::Label>().text = fmt::format("{:.1f} %", progress * 100);
}

void LoadingPercent::ShowStart() { GetNode().GetOrAdd<ui::Label>().text.clear(); }

void LoadingProgressRect::OnLoadProgressChange(float progress) {
  ui::Box& box = ui::BoxOf(GetNode());
  box.SetAnchors(box.Anchors().min, {progress, 1});
}

}  // namespace Daxo::SceneManagement
