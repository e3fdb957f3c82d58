/*
 * Runs the drive from start to end. Init resets the state, the view, the truck and the road;
 * Process then looks ahead, scrolls and steers unless paused, and praises now and then until the
 * finish. A full tank leads through End and AnnounceFullTank to the button for the way on, and
 * NextLocation drives the truck off, while GameOver lowers a board and stops the clock. The flags
 * crash, pause, finish and control decide which steps may act.
 */
#include "game/rescue/road/road_location.h"

#include "game/rescue/effect_loop.h"
#include "game/rescue/visits.h"
#include "game/shell/narrator.h"
#include "game/shell/screens/story_end.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/motion/tweens.h"
#include "platform/scene/clock.h"

namespace {

using Daxo::AudioController;

constexpr float kClearRoadSeconds = 5;
constexpr float kEncourageSeconds = 15;

}  // namespace

void RoadLocation::Init() {
  cntVisit = Visits::Count();
  Visits::SetCount(cntVisit + 1);

  finish = crash = pause = createObstacles = false;
  control = nextCrash = true;
  // PumpActivate draws below this number and spares the truck under 4: one draw in five breaks it
  // down at 5, four in eight once a breakdown has added 3.
  randomK = 5;
  speedRoad = statRoadSpeed;
  timerMotivation = Clock::Now();
  // Set before LayOutRoad, which measures the view's left edge.
  _camera->halfHeight = kCameraSize;

  alarm->Init();
  AudioController::PlayMusic(music->Clip());
  StartEffectLoop(*engine);

  // Ends leftovers of an earlier drive, and so has to precede the delays started below.
  Tweens::KillAll();
  HidePump();
  interfaceBtn->Show();
  btnNextLocation->Hide();
  IndWater->Init();
  tablePause->Init();
  tableTimeIsOver->SetY(kTableParkedY);
  timerObTr->SetLocalX(timerObTr->LocalPosition().x - 3.5f);

  _animator_car->Init();
  PlayAnimation(CarAnimationsController::kDriving, 2);
  numSelectLine = 1;
  car->Line(numSelectLine);
  carTransform->SetPosition(kTruckStart);

  LayOutRoad();
  // Follows the placing of both truck and road, since the wheels turn by how far these have moved.
  wheels->Placed();
  Tweens::RealDelay(this, kClearRoadSeconds, [this] { createObstacles = true; });
}

void RoadLocation::Process() {
  if (!pause) {
    car->Process();
    Looper();
    if (Input::WasPressed(Key::Down)) ChekLineRoadCar(1);
    if (Input::WasPressed(Key::Up)) ChekLineRoadCar(-1);
  }
  if (!finish) Encourage();
}

void RoadLocation::Encourage() {
  // The praise is for driving: the time at the roadside does not count, and no praise starts over the pumping.
  if (crash) {
    // Moving the mark along with the clock holds the elapsed time still: 10 seconds before a
    // breakdown are 10 after it.
    timerMotivation += Clock::Delta();
    return;
  }
  if (Clock::Now() - timerMotivation <= kEncourageSeconds) return;
  timerMotivation = Clock::Now();
  Narrator::Say("qz-2" + std::to_string(Random::Int(0, 2)));
}

void RoadLocation::Release() {
  _camera->halfHeight = kCameraSize;
  ClearRoad();
  tablePause->Init();
  tableTimeIsOver->SetY(kTableParkedY);
  carTransform->SetX(kTruckStart.x);
}

void RoadLocation::OnEsc() {
  if (crash) return;
  if (tablePause->IsActive()) {
    tablePause->Off();
  } else if (!finish) {
    tablePause->On();
  }
}

void RoadLocation::Pause() {
  pause = true;
  tablePause->On();
}

void RoadLocation::ChekLineRoadCar(int numLine) {
  if (crash || !control) return;
  const int lane = numSelectLine + (numLine <= 0 ? -1 : 1);
  if (lane >= 0 && lane < std::ssize(linesRoadCar_y)) {
    numSelectLine = lane;
    Tweens::MoveY(*carTransform, linesRoadCar_y[lane], 0.2f).Eased(Ease::OutBack);
  }
  car->Line(numSelectLine);
}

void RoadLocation::End() {
  finish = true;
  createObstacles = false;
  interfaceBtn->Hide();
  AudioController::PlaySound(fanfar->Clip());
  // A praise or a hint still speaking fades out before the full tank is announced.
  Narrator::FallSilent({this, &RoadLocation::AnnounceFullTank});
}

// The way on opens as the words end, however they end: a sound that cannot start counts as ended in the next frame.
void RoadLocation::AnnounceFullTank() {
  Narrator::Say("qz-23", AudioController::VOICE, {this, [this] { btnNextLocation->Show(); }});
}

void RoadLocation::NextLocation() {
  btnNextLocation->Hide();
  Tweens::MoveX(*carTransform, 15, 2).WhenDone([] { LeaveFor(GameManager::Scenes::Fire); });
}

void RoadLocation::GameOver() {
  finish = true;
  createObstacles = false;
  interfaceBtn->Hide();
  AudioController::Pause(true);
  AudioController::PlaySound(fanfar_not->Clip());
  // The clock stops only when the board is fully down.
  Tweens::MoveY(*tableTimeIsOver, 0, 0.2f).WhenDone([] { Clock::SetScale(0); });
}
