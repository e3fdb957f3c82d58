#include "scenes/rateme/rate_me_screen.h"

#include "game/rescue/rateme/rate_me_controller.h"
#include "scenes/common/buttons.h"
#include "scenes/common/props.h"

void BuildRateMe(Node& screen) {
  screen.Add<RateMeController>();
  AddBackdrop(screen, "common/meadow");
  AddHomeButton(screen);
}
