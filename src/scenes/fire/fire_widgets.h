#pragma once

#include "game/rescue/fire/fire_location.h"

Timer& AddCountdown(Node& node);
void AddProgressFrame(Node& screen, FireLocation& mission);
// "Results", with the buttons "Restart" and "menuTable". The mission's houses must be built.
TableFinish& AddResultsTable(Node& screen, const FireLocation& mission);
