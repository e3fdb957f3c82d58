#pragma once

#include "game/service/workshop/repairs/car_repairs_manager.h"

// Each customer's car also gets its nose and hood, in its colour, in the engine view.
Workshop::CarRepairsManager& BuildCarView(Node& view, Node& engineView);
