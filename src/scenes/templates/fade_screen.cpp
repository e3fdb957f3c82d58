#include "scenes/templates/fade_screen.h"

#include "framework/core/utility/endless_rotation.h"
#include "game/glue/service_fade.h"
#include "platform/ui/builders.h"

void BuildFadeScreen(Node& cover) {
  ui::BoxOf(cover).SetPlace(ui::Stretched());
  cover.Add<ui::AlphaGroup>().alpha = 0;
  // Even while nearly clear, the image keeps touches from the screen behind it.
  cover.Add<ui::Image>(kBlack);
  cover.Add<Daxo::Linker::ServiceFade>();

  Node& wheel = ui::AddImage(cover, "LoadingWheel", "common/loading_wheel").GetNode().Hide();
  wheel.Add<Daxo::EndlessRotation>().SetSpeed({0, 0, -5});
}
