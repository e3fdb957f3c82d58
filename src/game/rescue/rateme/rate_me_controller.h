#pragma once

#include "game/shell/screens/base_controller.h"

class RateMeController : public ScreenController<RateMeController> {};
