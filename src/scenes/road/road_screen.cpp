#include "scenes/road/road_screen.h"

#include "game/rescue/road/road_location.h"
#include "scenes/common/buttons.h"
#include "scenes/common/props.h"

void BuildRoad(Node& screen) {
  screen.Add<RoadLocation>();
  AddBackdrop(screen, "common/meadow");
  AddHomeButton(screen);
}
