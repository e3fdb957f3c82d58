#include "scenes/tireservice/tire_service_screen.h"

#include "game/service/tireservice/tire_service_scene.h"
#include "scenes/common/buttons.h"
#include "scenes/common/props.h"

void BuildTireService(Node& screen) {
  screen.Add<TireServiceScene>();
  AddBackdrop(screen, "common/meadow");
  AddHomeButton(screen);
}
