#include "scenes/fire/fire_screen.h"

#include "game/rescue/fire/fire_location.h"
#include "scenes/common/buttons.h"
#include "scenes/common/props.h"

void BuildFire(Node& screen) {
  screen.Add<FireLocation>();
  AddBackdrop(screen, "common/meadow");
  AddHomeButton(screen);
}
