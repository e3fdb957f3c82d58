#pragma once

#include "game/rescue/rolling_wheels.h"

// The fire truck's two, on the node of its rig.
RollingWheels& AddTruckWheels(Node& body);
