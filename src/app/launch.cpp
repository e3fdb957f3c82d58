#include "app/launch.h"

#include "platform/scene/stage.h"

void LaunchGame() { Stage::ApplyRequests(); }
