#include "scenes/workshop/workshop_screen.h"

#include "game/service/workshop/workshop_scene.h"
#include "scenes/common/buttons.h"
#include "scenes/common/props.h"

void BuildWorkshop(Node& screen) {
  screen.Add<WorkshopScene>();
  AddBackdrop(screen, "common/meadow");
  AddHomeButton(screen);
}
