#pragma once

#include "game/service/tireservice/tire_service_flow.h"

// The tire service as a screen of the game: one car a visit, and then on to the garage.
class TireSrviceController : public TireServiceFlow {
 public:
  enum class Stages { Start = 0, Stage1 = 1, Stage2 = 2, Stage3 = 3, End = 4 };

  // After the last comes the first.
  static Stages GetNextEnumValueOf(Stages value);

  void Init();
  void Release();
  void StoryContinue(float delay);
  void CarMoveAway() override;

 private:
  void DriveOff() override;
  void Trace(std::string_view line) const override;
  void NextStage();

  Stages stage = Stages::Start;
};

std::span<const Daxo::EnumName> EnumNames(TireSrviceController::Stages);
