#include "scenes/carwash/car_wash_screen.h"

#include "game/service/carwash/car_wash.h"
#include "scenes/common/buttons.h"
#include "scenes/common/props.h"

void BuildCarWash(Node& screen) {
  screen.Add<CarWash>();
  AddBackdrop(screen, "common/meadow");
  AddHomeButton(screen);
}
