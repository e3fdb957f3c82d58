/*
 * Turns a node into a full-size black cover that starts fully transparent, and puts a wheel and a
 * progress bar on it that both start hidden.
 */
#include "scenes/templates/fade_screen.h"

#include "framework/core/utility/endless_rotation.h"
#include "game/glue/controls/loading_widgets.h"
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
  Node& track =
      ui::AddPanel(cover, "LoadingBar", Color::FromHex(0x544a68), ui::Centred({0, -150}, {320, 12})).GetNode();
  // The hiding applies to the track, not to the fill, so showing the track alone brings both up.
  ui::AddPanel(track.Hide(), "Done", Color::FromHex(0x45cdb8))
      .GetNode()
      .Add<Daxo::SceneManagement::LoadingProgressRect>();
}
