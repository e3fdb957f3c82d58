/*
 * Pairs a car model's id with its five part pictures, from which the repair view picks one by part
 * name.
 */
#pragma once

#include <string>

#include "platform/render/picture.h"
#include "platform/scene/component.h"

// The new body parts for one model of car.
class KitDetails : public Component {
 public:
  // Compared for equality with the car's CarrId.
  std::string kitId;
  Picture trunk;
  Picture hood;
  Picture roof;
  Picture door;
  Picture bottom;

  const std::string& KitId() const { return kitId; }
  const Picture& Trunk() const { return trunk; }
  const Picture& Hood() const { return hood; }
  const Picture& Roof() const { return roof; }
  const Picture& Door() const { return door; }
  const Picture& Bottom() const { return bottom; }
};
