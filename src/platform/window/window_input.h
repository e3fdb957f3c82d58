#pragma once

#include "platform/core/math.h"

union SDL_Event;

// Passes a mouse, touch or keyboard event on to Input. `windowSize` is in the units in which the mouse reports.
void FeedInput(const SDL_Event& event, Vec2 windowSize);
