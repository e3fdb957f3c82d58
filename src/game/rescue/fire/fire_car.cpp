/*
 * Carries one rescue from the tapped window to the ground. LadderActivate works out how far the
 * ladder must go and slides it, then the animal climbs down and jumps off, and only after that is
 * the truck free again and the rescue counted. Each step starts the next when its tween ends. The
 * target height and segment count are shared by all these steps, so one rescue must be over before
 * the next begins.
 */
#include "game/rescue/fire/fire_car.h"

#include "game/rescue/effect_loop.h"
#include "game/rescue/fire/fire_location.h"
#include "game/shell/narrator.h"
#include "platform/core/random.h"
#include "platform/motion/tweens.h"

namespace {

using Daxo::AudioController;

constexpr float kSegmentLength = 1.8f;
constexpr float kSegmentTravel = 1.2f;
constexpr float kBaseTravel = -0.6f;
constexpr float kPavementY = -3.2f;
constexpr float kRunSpeed = 3.5f;
// Where the truck waits once every animal is down, leaving room past its rear for them to stand.
constexpr float kLastStopX = -1.8f;

float TopOf(const Node& segment) { return segment.Position().y + kSegmentLength; }

}  // namespace

void FireCar::Init() {
  for (const auto& segment : ladders) segment->SetLocalPosition({});
  animetionEnd = false;
  _animator->SetEnabled(true);
  pos = 0;
  countSegmentActive = 1;
  rescued = 0;
  const float spoken = Narrator::Say("qz-25", Daxo::StreamGroup::FX);
  Tweens::RealDelay(this, spoken + 0.5f, [] { Narrator::Say("qz-26", Daxo::StreamGroup::FX); });
}

void FireCar::Process() {
  // Until the arrival animation sets the flag, the mission has not started and TapToWindow refuses
  // every tap.
  if (!animetionEnd) return;
  _animator->SetEnabled(false);
  FireLocation::Instance->SetStart(true);
}

void FireCar::LadderActivate(Window& window) {
  const float height = window.GetNode().Position().y;
  pos = height - 0.4f;
  // A window 5 units above the ladder's foot gives floor(4.2 / 1.2) - 1 = 2, so both segments
  // slide out; 4 units give 1, and 3 units give 0, where the base alone moves.
  countSegmentActive = static_cast<int>(std::floor((height - 0.8f - ladderPos_y->Position().y) / kSegmentTravel)) - 1;
  ladderSound = StartEffectLoop(*ladder);

  const Action reached{&window, [this, &window] {
                         DescentDown(window);
                         ladderSound.Stop();
                       }};
  if (countSegmentActive <= 0) return Slide(kBaseTravel, &FireCar::LadderOpen_0etap, reached);
  if (countSegmentActive == 1) return Slide(kSegmentTravel, &FireCar::LadderOpen_1etap, reached);
  Slide(kSegmentTravel, &FireCar::LadderOpen_1etap,
        [this, reached] { Slide(kSegmentTravel, &FireCar::LadderOpen_2etap, reached); });
}

void FireCar::Slide(float to, void (FireCar::*step)(float), Action then) {
  tween.Kill();
  tween = Tweens::Number(this, 0, to, 1, {this, step}).WhenDone(std::move(then));
}

void FireCar::LadderOpen_0etap(float val) {
  // The base moves back only while its top is above the target, so it may stop short of the full
  // -0.6.
  if (TopOf(*ladders[0]) > pos) ladders[0]->SetLocalPosition({val, 0});
}

void FireCar::Extend(Node& segment, float val) const {
  // The segment stays put once its top reaches the target, but the tween still runs its full
  // second, so the next step does not start any earlier.
  if (TopOf(segment) < pos) segment.SetLocalPosition({val, 0});
}

void FireCar::DescentDown(Window& window) {
  window.PersonageAnimation().Loop("Les");
  Node& animal = window.PersonageTransform();
  animal.SetLocalPosition(animal.LocalPosition() - Vec3{0, 0, 5});
  // The climb takes longer from higher up: 2 seconds for a count of 0, 4 seconds for a count of 2.
  Tweens::MoveY(animal, ladderPos_y->Position().y + 0.2f, static_cast<float>(countSegmentActive + 2))
      .WhenDone([this, &window] { JumpOff(window); });
}

void FireCar::JumpOff(Window& window) {
  window.PersonageAnimation().Loop("Happy");
  const Vec3 landing{ladderPos_y->Position().x - Random::Float(0.5f, 1.5f), kPavementY};
  Tweens::Move(window.PersonageTransform(), landing, 1.3f).Eased(Ease::InOutExpo).WhenDone([this, &window] {
    FireLocation::Instance->SetCarIsOccupied(false);
    // The ladder starts back before the rescue is counted, since the last animal makes
    // AddAchievement turn the ladder and drive the truck away.
    ResetLadder();
    FireLocation::Instance->AddAchievement(/*animal=*/true);
    RunToMeetingPlace(window);
  });
}

void FireCar::RunToMeetingPlace(Window& window) {
  if (meetingPlaces.empty()) return;
  Node& animal = window.PersonageTransform();
  // Places are handed out in turn, starting again from the first if there are more animals than
  // places.
  const Vec3 place = meetingPlaces[static_cast<std::size_t>(rescued++) % meetingPlaces.size()];
  window.PersonageAnimation().Loop("Run");
  Tweens::Move(animal, place, FlatDistance(animal.Position(), place) / kRunSpeed).WhenDone([&window] {
    window.PersonageAnimation().Loop("Happy");
  });
}

void FireCar::ResetLadder() {
  // Pulls in just what LadderActivate moved: the base for a count of 0 or less, otherwise the
  // first segment and, from 2 on, the second too.
  Tweens::MoveLocalX(*ladders[countSegmentActive <= 0 ? 0 : 1], 0, 0.5f);
  if (countSegmentActive >= 2) Tweens::MoveLocalX(*ladders[2], 0, 0.5f);
}

void FireCar::EndAnimationCar() {
  Tweens::Turn(*ladderPos_y, 0, 2).WhenDone([this] { Tweens::MoveX(GetNode(), kLastStopX, 3); });
}
