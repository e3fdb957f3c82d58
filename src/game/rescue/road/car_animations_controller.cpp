/*
 * Passes the animations' events on to the road location, which handles the pump.
 */
#include "game/rescue/road/car_animations_controller.h"

#include "game/rescue/road/road_location.h"

void CarAnimationsController::DeactivePump() { RoadLocation::Instance->PumpDeactive(); }
void CarAnimationsController::HidePump() { RoadLocation::Instance->HidePump(); }
