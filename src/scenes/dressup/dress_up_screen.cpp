#include "scenes/dressup/dress_up_screen.h"

#include "game/rescue/dressup/dress_up.h"
#include "scenes/common/buttons.h"
#include "scenes/common/props.h"

void BuildDressUp(Node& screen) {
  screen.Add<DressUp>();
  AddBackdrop(screen, "common/meadow");
  AddHomeButton(screen);
}
