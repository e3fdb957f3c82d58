#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/core/math.h"

// Throw-away controls over everything else, for developers' aids. Each shows for as long as it is called in every pass,
// and is told from the others by the order of the calls.
//
//   ui::Debug::Pass() += {this, [this] { if (ui::Debug::Button(area, "Close")) Close(); }};
namespace ui::Debug {

// In screen pixels, from the top left.
struct Area {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

struct Look {
  float textSize = 20;
  Color background{0.15f, 0.15f, 0.2f, 0.85f};
};

// Raised once a frame, after all steps. The controls may be called only from its handlers.
Event<>& Pass();

// True once for each tap.
bool Button(Area area, std::string text, Look look = {});
// These two give back the value as the finger has left it.
bool Toggle(Area area, bool on, std::string text, Look look = {});
float Slider(Area area, float value, float least, float most);
void Label(Area area, std::string text, Look look = {});

}  // namespace ui::Debug
