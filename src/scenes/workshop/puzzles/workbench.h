#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/json.h"
#include "scenes/common/effects.h"

// What the two puzzles have in common.

// The wall and the bench, and a mechanic who cheers when the puzzle is solved.
void AddWorkbench(Node& view, Event<>& solved);

// What is wrong with a level: the field, such as "rows[1]", and what is wrong with it.
struct LevelFault {
  std::string field;
  std::string problem;
};
// A value as a fault quotes it.
std::string Quoted(const Json& value);
using LevelCheck = std::optional<LevelFault> (*)(const Json&);

// One builder for each entry of resources/levels/<name>.json that passes the check. The others are refused with an
// error naming the file and the field, so that the builders need not guard against them.
std::vector<Builder> LoadLevels(std::string_view name, LevelCheck check, void (*build)(Node&, const Json&));
