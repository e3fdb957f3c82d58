#pragma once

#include "game/service/tireservice/tire_service_flow.h"
#include "scenes/common/effects.h"
#include "scenes/common/service_car.h"

// The parts of the tire service's scene, and the places that they share.
namespace TireHall {

inline constexpr float kGround = -3.7f;
// The front wheel's centre when the jack is up.
inline constexpr Vec2 kLiftedWheel{2.47f, kGround + 1.89f};

inline constexpr int kBoardOrder = 100;
inline constexpr int kToolOrder = 120;
inline constexpr int kWorkerOrder = 150;
inline constexpr int kBenchOrder = 200;

TireService_2::Car& AddCar(Node& screen);
// The shelf, the jack and the compressor with their boxes and the gauge, and their help images.
void AddTools(Node& screen, TireServiceFlow& flow);
// "red" or "blue", like its tool. It hangs from the top of the camera's view.
ControlPanel& AddControlBox(Node& node, const std::string& color, Camera& camera);
// The second camera, with the worker, the spare bolts and the screwdriver.
void AddCloseUp(Node& screen, TireServiceFlow& flow);

}  // namespace TireHall
