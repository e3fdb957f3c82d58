#include "game/service/workshop/piping/piping_info.h"

namespace {

constexpr int kFullTurn = 360;

// How far a tile must turn to look the same again.
int SymmetryOf(PipingType type) {
  if (type == PipingType::cross) return PipingInfo::kQuarterTurn;
  return type == PipingType::pipe ? kFullTurn / 2 : kFullTurn;
}

}  // namespace

// Not at the first frame, which may come after the level has been drawn once, solved.
void PipingInfo::OnWake() {
  if (type == PipingType::start_end) return SetRightPosition(true);
  for (int turn = 0; turn < kFullTurn; turn += SymmetryOf(type)) {
    rightPositionList.push_back((Degrees() + turn) % kFullTurn);
  }
  ChangeStartRotation();
}

int PipingInfo::Degrees() const { return static_cast<int>(std::lround(GetNode().LocalAngle())) % kFullTurn; }

bool PipingInfo::IsRightAt(int degrees) const { return std::ranges::count(rightPositionList, degrees % kFullTurn) > 0; }

void PipingInfo::ChangeStartRotation() {
  GetNode().SetLocalAngle(static_cast<float>(Degrees() + kQuarterTurn));
  rightPosition = IsRightAt(Degrees());
}
