/*
 * Decides whether the JSON of a piping level describes a puzzle that can be drawn and solved, and
 * returns the first fault it meets. Check tests the board picture, has ReadRows turn the text rows
 * into a grid of pointers into kSigns, and passes that grid to CheckWire. The wire is followed
 * through sides numbered 0 to 3, which HasArm, Beyond and Joined all share. The order of the tests
 * matters, because the final walk along the wire relies on what the earlier ones have ruled out.
 */
#include "scenes/workshop/puzzles/piping_level.h"

#include <fmt/core.h>

#include <functional>
#include <utility>
#include <vector>

#include "platform/storage/text.h"

namespace PipingLevel {

std::string ArtName(std::string_view name) { return "workshop/puzzles/" + std::string(name); }

namespace {

// The tiles of a level by row and column, null where there is none.
using Grid = std::array<std::array<const Sign*, kColumns>, kRows>;

// Rows count down from the top and columns from the left, both from zero.
struct Cell {
  int row;
  int column;
};

// Bit n is set for a wire that leaves by the side n quarter turns from the right, as the tile is at rest. By type.
constexpr std::array<int, 5> kArmsAtRest{0b0101, 0b0111, 0b0011, 0b0001, 0b1111};

bool HasArm(const Sign& sign, int side) {
  // A tile at 90 degrees has made one turn, so side 2 reads bit 1 of its resting arms and side 0
  // reads bit 3. Adding 4 keeps the operand of the remainder from going negative, as it would for
  // side 0 after three turns.
  const int turns = static_cast<int>(sign.degrees) / 90;
  return (kArmsAtRest.at(static_cast<int>(sign.type)) >> ((side - turns + 4) % 4) & 1) != 0;
}

// The cell a wire leaving by that side runs into, or none off the board.
std::optional<Cell> Beyond(Cell cell, int side) {
  // Sides run right, up, left, down, which is counterclockwise like the tile angles; going up
  // lowers the row.
  constexpr std::array<Cell, 4> kSteps{{{0, 1}, {-1, 0}, {0, -1}, {1, 0}}};
  const Cell next{cell.row + kSteps.at(side).row, cell.column + kSteps.at(side).column};
  if (next.row < 0 || next.row >= kRows || next.column < 0 || next.column >= kColumns) return std::nullopt;
  return next;
}

// Looks just at the neighbour: it must exist and have an arm on the facing side, so right (0)
// needs left (2). The caller checks that the cell itself has an arm there.
bool Joined(const Grid& grid, Cell cell, int side) {
  const std::optional<Cell> next = Beyond(cell, side);
  const Sign* other = next ? grid[next->row][next->column] : nullptr;
  return other && HasArm(*other, (side + 2) % 4);
}

// Goes in reading order and skips empty cells, so visitors always get a real tile.
void ForEachTile(const Grid& grid, const std::function<void(Cell, const Sign&)>& visit) {
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      if (grid[row][column]) visit({row, column}, *grid[row][column]);
    }
  }
}

std::optional<LevelFault> ReadRows(const Json& data, Grid& grid) {
  const std::vector<Json> rows = data.Items();
  if (rows.size() != kRows) return LevelFault{"rows", fmt::format("holds {} rows, not {}", rows.size(), kRows)};
  for (int row = 0; row < kRows; ++row) {
    const std::string field = fmt::format("rows[{}]", row);
    if (!rows[row].IsText()) return LevelFault{field, "is not a text"};
    const std::vector<std::string> cells = Strings::Split(rows[row].Text(), ' ');
    if (cells.size() != kColumns)
      return LevelFault{field, fmt::format("holds {} cells, not {}", cells.size(), kColumns)};
    for (int column = 0; column < kColumns; ++column) {
      // The sign for an empty cell is not in kSigns, so it has to be told apart from an unknown
      // sign here; it ends up as null in the grid.
      const auto sign = std::ranges::find(kSigns, cells[column], &Sign::text);
      if (sign == kSigns.end() && cells[column] != kNoTile)
        return LevelFault{field, fmt::format("has \"{}\" in cell {}, which is no tile", cells[column], column + 1)};
      grid[row][column] = sign == kSigns.end() ? nullptr : &*sign;
    }
  }
  return std::nullopt;
}

// The faults of the solved picture, by the first tile in reading order that shows one.
std::optional<LevelFault> FindFault(const Grid& grid, const std::function<std::string(Cell, const Sign&)>& faultOf) {
  std::optional<LevelFault> found;
  ForEachTile(grid, [&](Cell cell, const Sign& sign) {
    // The visit cannot be broken off, so later tiles are passed over once a fault is found.
    if (found) return;
    std::string problem = faultOf(cell, sign);
    if (!problem.empty()) found = LevelFault{fmt::format("rows[{}]", cell.row), std::move(problem)};
  });
  return found;
}

// Floods outward from the start along the arms. It needs a grid without loose ends: each arm is
// followed without asking whether a cell or a tile lies beyond it.
std::array<std::array<bool, kColumns>, kRows> ReachedFrom(const Grid& grid, Cell start) {
  std::array<std::array<bool, kColumns>, kRows> reached{};
  reached[start.row][start.column] = true;
  for (std::vector<Cell> open{start}; !open.empty();) {
    const Cell cell = open.back();
    open.pop_back();
    for (int side = 0; side < 4; ++side) {
      if (!HasArm(*grid[cell.row][cell.column], side)) continue;
      const Cell next = *Beyond(cell, side);
      // A cell is marked as it is pushed, so it enters the list once at most and a ring of wires
      // cannot keep the loop going.
      if (!std::exchange(reached[next.row][next.column], true)) open.push_back(next);
    }
  }
  return reached;
}

// Solved, the tiles make one wire from the battery to the lamp, with no end loose; and there is a tile to turn.
std::optional<LevelFault> CheckWire(const Grid& grid) {
  int batteries = 0;
  int lamps = 0;
  int turning = 0;
  Cell battery{};
  ForEachTile(grid, [&](Cell cell, const Sign& sign) {
    // Both ends have the same type and differ in angle, so they are told apart by their sign.
    if (sign.text == kBatteryEnd) {
      ++batteries;
      battery = cell;
    } else if (sign.text == kLampEnd) {
      ++lamps;
    } else {
      ++turning;
    }
  });
  if (batteries != 1 || lamps != 1) {
    return LevelFault{"rows", fmt::format("holds {} battery ends {} and {} lamp ends {}, not one of each", batteries,
                                          kBatteryEnd, lamps, kLampEnd)};
  }
  if (turning == 0) return LevelFault{"rows", "holds no tile to turn"};
  // A wire is loose if it runs off the board, into an empty cell or against a side without an arm.
  // A "─" in the first column fails for cell 1, because nothing lies to its left.
  if (auto loose = FindFault(grid, [&](Cell cell, const Sign& sign) {
        for (int side = 0; side < 4; ++side) {
          if (HasArm(sign, side) && !Joined(grid, cell, side))
            return fmt::format("leaves a wire loose in cell {}", cell.column + 1);
        }
        return std::string();
      })) {
    return loose;
  }
  // Must come after the loose-end test, which ReachedFrom depends on. It catches what that test
  // lets through, such as four bends closed into a ring of their own.
  const auto reached = ReachedFrom(grid, battery);
  return FindFault(grid, [&](Cell cell, const Sign&) {
    if (reached[cell.row][cell.column]) return std::string();
    return fmt::format("has a wire in cell {} that the battery does not reach", cell.column + 1);
  });
}

}  // namespace

std::optional<LevelFault> Check(const Json& data) {
  if (!data.IsObject()) return LevelFault{"", "is not an object"};
  const Json board = data["board"];
  if (!board.IsText() || !Picture::Exists(ArtName(board.Text())))
    return LevelFault{"board", fmt::format("is {}, which names no picture", Quoted(board))};
  Grid grid{};
  if (auto fault = ReadRows(data["rows"], grid)) return fault;
  return CheckWire(grid);
}

}  // namespace PipingLevel
