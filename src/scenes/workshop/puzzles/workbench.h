#pragma once

#include <string_view>

#include "platform/storage/json.h"
#include "scenes/common/effects.h"

// What the two puzzles have in common.

// The wall and the bench, and a mechanic who cheers when the puzzle is solved.
void AddWorkbench(Node& view, Event<>& solved);

// One builder for each entry of resources/levels/<name>.json.
std::vector<Builder> LoadLevels(std::string_view name, void (*build)(Node&, const Json&));
