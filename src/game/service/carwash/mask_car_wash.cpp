/*
 * Makes a mask whole again and announces it on an event shared by all masks, which the sponge
 * listens to.
 */
#include "game/service/carwash/mask_car_wash.h"

#include "platform/core/per_launch.h"

namespace {
struct MaskEvents {
  Event<MaskCarWash&> started;
};
}  // namespace

Event<MaskCarWash&>& MaskCarWash::OnMaskStart() { return PerLaunch<MaskEvents>().started; }

void MaskCarWash::StartMask() {
  Init();
  percent_to_show = 0.36f;
  OnMaskStart()(*this);
}
