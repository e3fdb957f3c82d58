#pragma once

// A piping level draws its tiles row by row, as they look when solved, in signs such as "┐"; "." is a cell without one.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/service/workshop/piping/piping_info.h"
#include "scenes/workshop/puzzles/workbench.h"

namespace PipingLevel {

inline constexpr int kColumns = 5;
inline constexpr int kRows = 3;
// The battery and the lamp stand on the two ends of the wire.
inline constexpr std::string_view kBatteryEnd = "╶";
inline constexpr std::string_view kLampEnd = "╴";
inline constexpr std::string_view kNoTile = ".";

// Levels are drawn in these signs, as they look when solved.
struct Sign {
  std::string_view text;
  PipingType type;
  float degrees;
};

inline constexpr std::array<Sign, 13> kSigns{{{"─", PipingType::pipe, 0},
                                              {"│", PipingType::pipe, 90},
                                              {"└", PipingType::angle, 0},
                                              {"┘", PipingType::angle, 90},
                                              {"┐", PipingType::angle, 180},
                                              {"┌", PipingType::angle, 270},
                                              {"┴", PipingType::triangle, 0},
                                              {"┤", PipingType::triangle, 90},
                                              {"┬", PipingType::triangle, 180},
                                              {"├", PipingType::triangle, 270},
                                              {"┼", PipingType::cross, 0},
                                              {kBatteryEnd, PipingType::start_end, 0},
                                              {kLampEnd, PipingType::start_end, 180}}};

// A picture of the puzzles, by its name in a level.
std::string ArtName(std::string_view name);

// Whether the level can be drawn and solved: a board that is a picture, rows and cells of the board's size, signs of
// tiles, one battery end and one lamp end joined by a single wire with no end loose, and a tile to turn.
std::optional<LevelFault> Check(const Json& level);

}  // namespace PipingLevel
