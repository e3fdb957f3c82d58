#include "scenes/garage/garage_screen.h"

#include "game/rescue/garage/garage.h"
#include "scenes/common/buttons.h"
#include "scenes/common/props.h"

void BuildGarage(Node& screen) {
  screen.Add<Garage>();
  AddBackdrop(screen, "common/meadow");
  AddHomeButton(screen);
}
